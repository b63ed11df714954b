#pragma once

#include "engine/owner.hpp"
#include "engine/supervisor.hpp"
#include "platform/http.hpp"
#include "platform/platform.hpp"

namespace dovrana {

/// HTTP requests that belong to an owner: when it goes, or the task is cancelled, the request is
/// dropped unanswered. Answers come at the start of a later frame.
class Network {
public:
    using Answered = std::function<void(const HttpResponse&)>;

    Network(const Platform& platform, Supervisor& supervisor);
    ~Network();

    TaskHandle get(Owner& owner, const HttpRequest& request, Answered answered = {});

    /// Stores a whole, successful answer as a document, and nothing else. One that cannot be stored
    /// becomes an error.
    TaskHandle download(Owner& owner, const HttpRequest& request, std::string path,
                        Answered answered = {});

    std::size_t in_flight() const;
    void deliver_answers();

private:
    struct Request;

    const Platform& platform_;
    Supervisor& supervisor_;
    TaskList<Request> requests_;
};

}  // namespace dovrana
