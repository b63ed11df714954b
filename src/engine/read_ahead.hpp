#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace dovrana {

/// Reads files on other threads before they are asked for: pictures, skeletons. This is the
/// engine's only use of threads, and it changes nothing but how long a frame takes.
template <class Thing>
class ReadAhead {
public:
    /// Called on any thread. Null for a file that does not load.
    using Read = std::function<std::shared_ptr<const Thing>(const std::string& path)>;

    ReadAhead(int threads, Read read) : read_(std::move(read)) {
        try {
            for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
        } catch (...) {
            stop();  // the workers that did start
            throw;
        }
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    /// Stops the workers once their current file is done, and waits for them.
    ~ReadAhead() { stop(); }

    /// Starts on these, in order, and forgets every earlier wish that is not among them.
    void wish_for(const std::vector<std::string>& paths) {
        auto earlier = std::exchange(wishes_, {});
        const std::lock_guard lock(mutex_);
        queue_.clear();
        for (const std::string& path : paths) {
            if (wishes_.contains(path)) continue;
            std::shared_ptr<Job>& job = wishes_[path] = earlier[path];
            if (!job) (job = std::make_shared<Job>())->path = path;
            queue_.push_back(job);
        }
        // What was read for a forgotten wish is let go by a worker: giving back a large picture's
        // memory may wait for the workers' own use of the memory map, and the frame would wait.
        if (!workers_.empty()) {
            for (auto& [path, job] : earlier) {
                if (job && !wishes_.contains(path)) unwanted_.push_back(std::move(job));
            }
        }
        queued_.notify_all();
    }

    /// Whether a file wished for is still being read, or waits its turn.
    bool is_coming(const std::string& path) const {
        const auto wish = wishes_.find(path);
        return wish != wishes_.end() && !wish->second->ready.load(std::memory_order_acquire);
    }

    /// What the files that have been read and wait to be taken hold, by `size`.
    template <class Size>
    std::size_t held(Size size) const {
        std::size_t total = 0;
        for (const auto& [path, job] : wishes_) {
            if (job->ready.load(std::memory_order_acquire) && job->thing)
                total += size(*job->thing);
        }
        return total;
    }

    /// Lets a worker destroy what was read, taken and is no longer wanted, when nothing else holds
    /// it: giving back a large picture's memory may take the frame a millisecond or more.
    void let_go(std::shared_ptr<const Thing> thing) {
        if (!thing || workers_.empty()) return;
        {
            const std::lock_guard lock(mutex_);
            discarded_.push_back(std::move(thing));
        }
        queued_.notify_one();
    }

    /// Hands a file over, finishing it first if need be. Null if it was not wished for.
    std::shared_ptr<const Thing> take(const std::string& path) {
        const auto wish = wishes_.extract(path);
        if (!wish) return nullptr;
        run(*wish.mapped());
        return std::move(wish.mapped()->thing);
    }

private:
    struct Job {
        std::string path;
        std::once_flag done;
        std::shared_ptr<const Thing> thing;
        std::atomic<bool> ready = false;  // once `thing` is what it will be
    };

    void run(Job& job) const {
        std::call_once(job.done, [&] {
            try {
                job.thing = read_(job.path);
            } catch (const std::exception&) {
                // Whoever wants the file loads it again, where the failure can be reported.
                job.thing = nullptr;
            }
            job.ready.store(true, std::memory_order_release);
        });
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            queued_.wait(lock, [this] {
                return stopping_ || !queue_.empty() || !unwanted_.empty() || !discarded_.empty();
            });
            if (stopping_) return;
            if (!unwanted_.empty() || !discarded_.empty()) {
                auto unwanted = std::exchange(unwanted_, {});
                auto discarded = std::exchange(discarded_, {});
                lock.unlock();
                unwanted.clear();
                discarded.clear();
                lock.lock();
                continue;
            }
            auto job = queue_.front().lock();
            queue_.pop_front();
            lock.unlock();
            if (job) run(*job);
            job.reset();
            lock.lock();
        }
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        queued_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    Read read_;
    std::map<std::string, std::shared_ptr<Job>> wishes_;  // the main thread's alone
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::vector<std::shared_ptr<Job>> unwanted_;  // under mutex_: for a worker to let go of
    std::vector<std::shared_ptr<const Thing>> discarded_;  // under mutex_: likewise
    bool stopping_ = false;                                // under mutex_
    std::vector<std::thread> workers_;  // last, so that they stop first (joined in the destructor)
};

}  // namespace dovrana
