#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dovrana {

struct HttpRequest {
    std::string url;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t max_bytes = std::size_t{8} << 20;
};

struct HttpResponse {
    /// Why no whole answer came: no host, a refused certificate, a time-out, too many bytes...
    std::string error;
    int status = 0;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    bool is_error() const { return !error.empty(); }
    bool ok() const { return !is_error() && status >= 200 && status < 300; }
};

/// GET requests over HTTP and HTTPS. No call blocks.
class Http {
public:
    using Id = std::uint64_t;

    struct Answer {
        Id id = 0;
        HttpResponse response;
    };

    virtual ~Http() = default;

    /// Every request that is not cancelled is answered exactly once, by a later `poll`. An address
    /// without a host fails at the next one, and nothing is looked up for it.
    virtual Id start(const HttpRequest& request) = 0;
    virtual void cancel(Id id) = 0;
    virtual std::vector<Answer> poll() = 0;
};

}  // namespace dovrana
