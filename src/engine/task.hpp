#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace dovrana {

using Callback = std::function<void()>;

/// Something that will call back later: a tween, a timer, a listener, a sound, a request.
/// Ending one only marks it, so a task may end itself from its own callback.
class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    bool running() const { return running_; }

    void end() {
        if (!running_) return;
        running_ = false;
        on_end();
    }

    bool paused = false;  // tweens and timers stand still meanwhile

private:
    virtual void on_end() {}

    bool running_ = true;
};

/// Refers to a task without keeping it. Harmless when empty and after the task has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool running() const { return lock() != nullptr; }

    void cancel() const {
        if (const auto task = lock()) task->end();
    }

    void set_paused(bool paused) const {
        if (const auto task = lock()) task->paused = paused;
    }

protected:
    std::shared_ptr<Task> lock() const {
        auto task = task_.lock();
        return task && task->running() ? task : nullptr;
    }

private:
    std::weak_ptr<Task> task_;
};

/// Keeps tasks in the order of their start. It may be changed while it is being walked.
template <class T>
class TaskList {
public:
    TaskList() = default;
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;
    ~TaskList() { end_all(); }

    void add(std::shared_ptr<T> task) {
        if (tasks_.size() == tasks_.capacity()) sweep();
        tasks_.push_back(std::move(task));
    }

    /// Visits the tasks that ran when the walk began and still do, until `visit` answers true.
    /// `visit` must not throw.
    template <class Visit>
    bool any(Visit visit) {
        ++walks_;
        bool found = false;
        for (std::size_t i = 0, count = tasks_.size(); i < count && !found; ++i) {
            found = tasks_[i]->running() && visit(*tasks_[i]);
        }
        --walks_;
        sweep();
        return found;
    }

    template <class Visit>
    void for_each(Visit visit) {
        any([&](T& task) {
            visit(task);
            return false;
        });
    }

    void end_all() {
        for_each([](T& task) { task.end(); });
    }

    std::vector<std::shared_ptr<T>> running() const {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& task : tasks_) {
            if (task->running()) result.push_back(task);
        }
        return result;
    }

private:
    void sweep() {
        if (walks_ > 0) return;
        // What a callback has captured goes last, since its destructor may start tasks.
        std::vector<std::shared_ptr<T>> ended;
        for (auto& task : tasks_) {
            if (!task->running()) ended.push_back(std::move(task));
        }
        if (!ended.empty()) std::erase(tasks_, nullptr);
    }

    std::vector<std::shared_ptr<T>> tasks_;
    int walks_ = 0;
};

}  // namespace dovrana
