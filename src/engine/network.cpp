/*
 * Runs HTTP requests as tasks tied to an owner. `get` starts one and lists it in `requests_`;
 * `deliver_answers` polls the client, finds the request by its id and calls back under the
 * supervisor's guard. `download` is a `get` whose callback stores the body first.
 */
#include "engine/network.hpp"

#include "platform/files.hpp"

namespace dovrana {

struct Network::Request : Task {
    Request(Http& client, const HttpRequest& request, Answered callback)
        : http(client), id(client.start(request)), answered(std::move(callback)) {}

    void on_end() override { http.cancel(id); }

    Http& http;
    Http::Id id;
    Answered answered;
};

Network::Network(const Platform& platform, Supervisor& supervisor)
    : platform_(platform), supervisor_(supervisor) {}

Network::~Network() = default;

TaskHandle Network::get(Owner& owner, const HttpRequest& request, Answered answered) {
    const auto task = std::make_shared<Request>(platform_.http, request, std::move(answered));
    requests_.add(task);
    // The request has already been started by its constructor, so a dead owner ends it again and
    // the caller gets an empty handle.
    return owner.adopt(task);
}

TaskHandle Network::download(Owner& owner, const HttpRequest& request, std::string path,
                             Answered answered) {
    return get(
        owner, request,
        [this, path = std::move(path), answered = std::move(answered)](HttpResponse response) {
            // The response is this callback's own copy, so a failed write can set its error before
            // the caller sees it.
            if (response.ok() && !platform_.files.write(path, response.body)) {
                response.error = "cannot store " + path;
            }
            if (answered) answered(response);
        });
}

std::size_t Network::in_flight() const {
    return requests_.running().size();
}

void Network::deliver_answers() {
    for (const Http::Answer& answer : platform_.http.poll()) {
        requests_.any([&](Request& request) {
            if (request.id != answer.id) return false;
            // Ended before the callback runs, so a callback that cancels its own handle meets a
            // request that is already over.
            request.end();
            if (request.answered) {
                supervisor_.guard("an HTTP answer", [&] { request.answered(answer.response); });
            }
            return true;
        });
    }
}

}  // namespace dovrana
