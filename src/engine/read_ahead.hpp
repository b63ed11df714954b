#pragma once

#include "engine/picture.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace dovrana {

/// Decodes pictures on other threads before they are asked for. This is the engine's only use of
/// threads, and it changes nothing but how long a frame takes.
class ReadAhead {
public:
    /// Called on any thread. Null for a picture that does not load.
    using Decode = std::function<std::shared_ptr<const Picture>(const std::string& path)>;

    ReadAhead(int threads, Decode decode);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    /// Stops the workers once their current picture is done, and waits for them.
    ~ReadAhead();

    /// Starts on these, in order, and forgets every earlier wish that is not among them.
    void wish_for(const std::vector<std::string>& paths);

    /// Hands a picture over, finishing it first if need be. Null if it was not wished for.
    std::shared_ptr<const Picture> take(const std::string& path);

private:
    struct Job {
        std::string path;
        std::once_flag done;
        std::shared_ptr<const Picture> picture;
    };

    void run(Job& job) const;
    void work();
    void stop();

    Decode decode_;
    std::map<std::string, std::shared_ptr<Job>> wishes_;  // the main thread's alone
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::weak_ptr<Job>> queue_;
    bool stopping_ = false;             // under mutex_
    std::vector<std::thread> workers_;  // last, so that they stop first (joined in the destructor)
};

}  // namespace dovrana
