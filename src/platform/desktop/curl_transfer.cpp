/*
 * Carries one request through curl, from its first address to its final answer. `fetch` sets the
 * address and joins the multi handle; while that is driven, curl feeds the header and body
 * callbacks, which fill `response_`. `finish` then either gives the response out or calls `fetch`
 * again for a redirect. Each hop starts with an empty response, but the time spent, the redirects
 * and the header bytes are counted over all hops.
 */
#include "platform/desktop/curl_transfer.hpp"

#include "platform/ascii.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>

namespace dovrana::desktop {
namespace {

// The sixth redirect ends the request with an error.
constexpr int max_redirects = 5;
// That is 262144 bytes, interim answers and redirects included.
constexpr std::size_t max_header_bytes = std::size_t{256} << 10;

}  // namespace

CurlTransfer::CurlTransfer(void* multi, const HttpRequest& request, const std::string& ca_file)
    : multi_(multi),
      easy_(curl_easy_init()),
      timeout_(request.timeout),
      max_bytes_(request.max_bytes) {
    if (!easy_) return;
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L);
    // Keeps curl from using signals for time-outs, since those would act on the whole process.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // A proxy's reply to CONNECT would otherwise reach `on_header` and mix with the answer's own
    // headers.
    curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &on_header);
    // Curl keeps this pointer, so the object must stay at one address; the deleted copy operations
    // see to that.
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

    // Otherwise a time-out or a cancellation waits for the name look-up to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    trust(ca_file);
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
}

void CurlTransfer::trust(const std::string& ca_file) {
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl check that the certificate names the host.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_file.empty()) {
        curl_easy_setopt(easy_, CURLOPT_CAINFO, ca_file.c_str());
        // Clears curl's default folder, whose authorities would otherwise count beside those in
        // the file.
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
        return;
    }

    // Parsing the system's whole bundle takes several frames; its folder is read as needed.
    char* folder = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_CAPATH, &folder);
    if (std::error_code ignored; folder && std::filesystem::is_directory(folder, ignored)) {
        curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
    }
}

bool CurlTransfer::fetch(WebAddress address) {
    if (!easy_) return false;
    address_ = std::move(address);
    response_ = {};
    has_all_headers_ = false;

    using std::chrono::milliseconds;
    // The limit covers the whole request: with 10 s allowed and 4 s spent, this hop gets 6 s.
    const auto spent = duration_cast<milliseconds>(std::chrono::steady_clock::now() - started_);
    const milliseconds left = std::max(timeout_ - spent, milliseconds(1));  // 0 would be for ever
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    // An empty text turns proxies off, while null brings back curl's default, the environment's
    // settings. It is set on every hop because a redirect may leave or enter the loopback.
    curl_easy_setopt(easy_, CURLOPT_PROXY, address_.is_loopback ? "" : nullptr);
    return curl_easy_setopt(easy_, CURLOPT_URL, address_.url.c_str()) == CURLE_OK &&
           curl_multi_add_handle(multi_, easy_) == CURLM_OK;
}

std::optional<HttpResponse> CurlTransfer::finish(int result) {
    // The handle has to leave the multi handle before `fetch` can add it again.
    curl_multi_remove_handle(multi_, easy_);
    // Comes before curl's result, which would report a stopped callback as a mere write error.
    if (response_.is_error()) return HttpResponse{.error = response_.error};
    if (result != CURLE_OK) {
        return HttpResponse{.error = curl_easy_strerror(static_cast<CURLcode>(result))};
    }
    if (!has_all_headers_) return HttpResponse{.error = "The answer was cut off"};

    char* location = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
    if (location) return follow(location);

    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    return std::move(response_);
}

// Not left to curl, whose rules for protocols and proxies cannot change from one hop to the next.
std::optional<HttpResponse> CurlTransfer::follow(std::string_view location) {
    if (++redirects_ > max_redirects) return HttpResponse{.error = "Too many redirects"};
    auto next = address_.redirect(location);
    if (!next || !fetch(std::move(*next))) return HttpResponse{.error = "A redirect was refused"};
    return std::nullopt;
}

void CurlTransfer::read_header(std::string_view line) {
    if (ascii::trim(line).empty()) {
        has_all_headers_ = true;
    } else if (line.starts_with("HTTP/")) {  // what came before was an interim answer
        response_.headers.clear();
        has_all_headers_ = false;
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Names are stored in lower case and repeats are joined, so "A: 1" and "a: 2" give "1, 2"
        // under "a".
        std::string& value = response_.headers[ascii::lower(ascii::trim(line.substr(0, colon)))];
        if (!value.empty()) value += ", ";
        value += ascii::trim(line.substr(colon + 1));
    }
}

std::size_t CurlTransfer::on_header(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    self.header_bytes_ += size;
    if (self.header_bytes_ > max_header_bytes) {
        self.response_.error = "The answer has too many headers";
        // Any count other than `size` makes curl abort the transfer.
        return 0;
    }
    self.read_header({data, size});
    return size;
}

std::size_t CurlTransfer::on_body(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 60
    // bytes held, 40 more fit and 41 do not.
    if (size > self.max_bytes_ - self.response_.body.size()) {
        self.response_.error = "The answer is too large";
        return 0;
    }
    self.response_.body.append(data, size);
    return size;
}

}  // namespace dovrana::desktop
