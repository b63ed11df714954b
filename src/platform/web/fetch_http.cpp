#include "platform/web/fetch_http.hpp"

#include "platform/ascii.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace dovrana::web {
namespace {

/// What emscripten leaves in the status of a transfer that it gave up.
constexpr unsigned short aborted = 0xffff;

// Closing a transfer forgets the browser's request but lets it run on, and when it ends, its
// handlers write into the transfer, which is freed by then, and call what they find there. So the
// request is given up first, and heard no more.
EM_JS(void, give_up_request, (unsigned id), {
    const request = Fetch.xhrs[id - 1];
    if (!request) return;
    request.onload = request.onerror = request.ontimeout = null;
    request.onprogress = request.onreadystatechange = null;
    request.abort();
});

std::map<std::string, std::string> headers_of(emscripten_fetch_t* fetch) {
    std::map<std::string, std::string> headers;
    std::string text(emscripten_fetch_get_response_headers_length(fetch), '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size() + 1);
    const std::unique_ptr<char*, void (*)(char**)> pairs(
        emscripten_fetch_unpack_response_headers(text.c_str()),
        emscripten_fetch_free_unpacked_response_headers);
    for (char** pair = pairs.get(); pair && pair[0] && pair[1]; pair += 2) {
        // The browser leaves the blank after the colon in the value.
        headers[ascii::lower(ascii::trim(pair[0]))] = ascii::trim(pair[1]);
    }
    return headers;
}

}  // namespace

bool names_web_host(std::string_view url) {
    constexpr std::string_view separator = "://";
    const std::size_t scheme_end = url.find(separator);
    if (scheme_end == std::string_view::npos) return false;
    const std::string scheme = ascii::lower(url.substr(0, scheme_end));
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(scheme_end + separator.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::string_view host = authority.substr(authority.find('@') + 1);
    return !host.empty() && host.front() != ':';
}

FetchHttp::~FetchHttp() {
    while (!transfers_.empty()) cancel(transfers_.begin()->first);
}

Http::Id FetchHttp::start(const HttpRequest& request) {
    const Id id = ++last_id_;
    if (!names_web_host(request.url)) {
        answers_.push_back({id, {.error = "The address names no web host"}});
        return id;
    }
    Transfer& transfer = transfers_[id];
    transfer = {this, id, request.max_bytes, nullptr};

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::string("GET").copy(attributes.requestMethod, sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    // For the browser, no time at all would be for ever.
    attributes.timeoutMSecs =
        static_cast<unsigned long>(std::max(request.timeout, std::chrono::milliseconds(1)).count());
    attributes.userData = &transfer;
    attributes.onsuccess = on_done;
    attributes.onerror = on_done;
    attributes.onprogress = on_progress;
    transfer.fetch = emscripten_fetch(&attributes, request.url.c_str());
    if (!transfer.fetch) {
        transfers_.erase(id);
        answers_.push_back({id, {.error = "The request could not be started"}});
    }
    return id;
}

void FetchHttp::cancel(Id id) {
    // An answer waiting for the next poll, such as a refusal at the start, is not heard either.
    std::erase_if(answers_, [id](const Answer& answer) { return answer.id == id; });
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    emscripten_fetch_t* fetch = found->second.fetch;
    transfers_.erase(found);
    give_up_request(fetch->id);
    // Closing a transfer in flight calls its error handler at once, which must find no owner.
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
}

std::vector<Http::Answer> FetchHttp::poll() {
    return std::exchange(answers_, {});
}

void FetchHttp::on_done(emscripten_fetch_t* fetch) {
    if (!fetch->userData) return;
    auto& transfer = *static_cast<Transfer*>(fetch->userData);
    HttpResponse response;
    if (fetch->status == 0 || fetch->status == aborted) {
        response.error = "The request failed";
        if (*fetch->statusText) response.error += std::string(": ") + fetch->statusText;
    } else if (static_cast<std::size_t>(fetch->numBytes) > transfer.max_bytes) {
        response.error = "The answer is too long";
    } else {
        response.status = fetch->status;
        response.headers = headers_of(fetch);
        response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    transfer.http->finish(transfer, std::move(response));
}

void FetchHttp::on_progress(emscripten_fetch_t* fetch) {
    if (!fetch->userData) return;
    auto& transfer = *static_cast<Transfer*>(fetch->userData);
    const auto told = static_cast<std::size_t>(fetch->totalBytes);
    const auto so_far = static_cast<std::size_t>(fetch->dataOffset + fetch->numBytes);
    if (told > transfer.max_bytes || so_far > transfer.max_bytes) {
        transfer.http->finish(transfer, {.error = "The answer is too long"});
    }
}

void FetchHttp::finish(Transfer& transfer, HttpResponse response) {
    const Id id = transfer.id;
    cancel(id);
    answers_.push_back({id, std::move(response)});
}

}  // namespace dovrana::web
