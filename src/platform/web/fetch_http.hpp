#pragma once

#include "platform/http.hpp"

#include <map>

struct emscripten_fetch_t;

namespace dovrana::web {

/// GET requests through the browser's own fetching, so TLS, trust and redirects are the browser's.
class FetchHttp : public Http {
public:
    FetchHttp() = default;
    FetchHttp(const FetchHttp&) = delete;
    FetchHttp& operator=(const FetchHttp&) = delete;
    ~FetchHttp() override;

    Id start(const HttpRequest& request) override;
    void cancel(Id id) override;
    std::vector<Answer> poll() override;

private:
    struct Transfer {
        FetchHttp* http = nullptr;
        Id id = 0;
        std::size_t max_bytes = 0;
        emscripten_fetch_t* fetch = nullptr;
    };

    static void on_done(emscripten_fetch_t* fetch);
    static void on_progress(emscripten_fetch_t* fetch);
    void finish(Transfer& transfer, HttpResponse response);

    Id last_id_ = 0;
    std::map<Id, Transfer> transfers_;
    std::vector<Answer> answers_;
};

/// Whether an HTTP or HTTPS address names a host, which the browser would otherwise make up.
bool names_web_host(std::string_view url);

}  // namespace dovrana::web
