/*
 * Workers decode wished-for pictures in queue order while the caller collects them by path. Both
 * go through `run`, whose once flag lets one thread decode a job. The mutex guards the queue and
 * the stop flag, not the decoding.
 */
#include "engine/read_ahead.hpp"

#include <utility>

namespace dovrana {

ReadAhead::ReadAhead(int threads, Decode decode) : decode_(std::move(decode)) {
    try {
        for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
    } catch (...) {
        // No destructor runs after a throwing constructor, and destroying a joinable thread would
        // terminate the program.
        stop();  // the workers that did start
        throw;
    }
}

ReadAhead::~ReadAhead() {
    stop();
}

void ReadAhead::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void ReadAhead::wish_for(const std::vector<std::string>& paths) {
    auto earlier = std::exchange(wishes_, {});
    const std::lock_guard lock(mutex_);
    queue_.clear();
    for (const std::string& path : paths) {
        if (wishes_.contains(path)) continue;
        // A path wished for again keeps its job, so decoding done or under way is not repeated.
        std::shared_ptr<Job>& job = wishes_[path] = earlier[path];
        if (!job) (job = std::make_shared<Job>())->path = path;
        queue_.push_back(job);
    }
    queued_.notify_all();
}

std::shared_ptr<const Picture> ReadAhead::take(const std::string& path) {
    const auto wish = wishes_.extract(path);
    if (!wish) return nullptr;
    // Decodes here if no worker has begun, or waits for the one that has.
    run(*wish.mapped());
    return std::move(wish.mapped()->picture);
}

void ReadAhead::run(Job& job) const {
    std::call_once(job.done, [&] {
        try {
            job.picture = decode_(job.path);
        } catch (const std::exception&) {
            // Whoever wants the picture loads it again, where the failure can be reported.
            job.picture = nullptr;
        }
    });
}

void ReadAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto job = queue_.front().lock();
        queue_.pop_front();
        lock.unlock();
        if (job) run(*job);
        // Possibly the last owner, so the picture is freed before the mutex is held again.
        job.reset();
        lock.lock();
    }
}

}  // namespace dovrana
