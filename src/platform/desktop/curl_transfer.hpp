#pragma once

#include "platform/desktop/web_address.hpp"
#include "platform/http.hpp"

#include <memory>
#include <optional>

namespace dovrana::desktop {

/// One request on its way through its redirects. It is part of a multi handle while it lives.
class CurlTransfer {
public:
    CurlTransfer(void* multi, const HttpRequest& request, const std::string& ca_file);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    /// False if curl cannot take the request.
    bool fetch(WebAddress address);

    bool has_handle(const void* handle) const { return handle == easy_; }

    /// Takes curl's result code. Nothing when the transfer goes on at another address.
    std::optional<HttpResponse> finish(int result);

private:
    static std::size_t on_header(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t on_body(char* data, std::size_t, std::size_t size, void* transfer);

    void trust(const std::string& ca_file);
    void read_header(std::string_view line);
    std::optional<HttpResponse> follow(std::string_view location);

    void* multi_;
    void* easy_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::chrono::milliseconds timeout_;
    std::size_t max_bytes_;
    WebAddress address_;
    int redirects_ = 0;
    std::size_t header_bytes_ = 0;
    bool has_all_headers_ = false;
    HttpResponse response_;
};

}  // namespace dovrana::desktop
