#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dovrana {

/// A web server on a free port of 127.0.0.1. Paths without a route answer 404.
class LoopbackServer {
public:
    enum class Security { plain, tls };
    enum class Delivery { whole, cut_off, never };

    struct Request {
        std::string path;
        std::string target;  // the path and the query, as they were sent
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        Delivery delivery = Delivery::whole;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    /// With TLS it shows a fresh certificate that is valid for the address 127.0.0.1 alone.
    explicit LoopbackServer(Security security = Security::plain);
    ~LoopbackServer();

    /// A route replaces the one that the path had.
    void route(const std::string& path, Reply reply);
    void route_to(const std::string& path, Handler handler);

    /// "127.0.0.1:port"
    std::string host() const;
    std::string url(const std::string& target) const;

    /// What a client must trust. Empty without TLS.
    std::string ca_file() const;

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dovrana
