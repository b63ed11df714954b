/*
 * Runs HTTP requests side by side on one curl multi handle without blocking the caller. `start`
 * gives out an id at once, and even a request that fails there gets its answer through `poll`.
 * Transfers move on only inside `poll`, so it has to be called regularly; it hands over each
 * answer once.
 */
#include "platform/desktop/curl_http.hpp"

#include "platform/desktop/curl_transfer.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace dovrana::desktop {

CurlHttp::CurlHttp(std::string ca_file) : ca_file_(std::move(ca_file)) {}

CurlHttp::~CurlHttp() {
    if (!multi_) return;
    // Each transfer takes its handle off the multi handle as it dies, so they must go before the
    // multi handle does.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

Http::Id CurlHttp::start(const HttpRequest& request) {
    const Id id = ++last_id_;
    auto address = WebAddress::parse(request.url);
    if (!address) {
        answers_.push_back({id, {.error = "The address names no web host"}});
        return id;
    }
    if (start_curl()) {
        auto transfer = std::make_unique<CurlTransfer>(multi_, request, ca_file_);
        if (transfer->fetch(std::move(*address))) {
            transfers_.emplace(id, std::move(transfer));
            return id;
        }
    }
    answers_.push_back({id, {.error = "The request could not be started"}});
    return id;
}

void CurlHttp::cancel(Id id) {
    transfers_.erase(id);
    // The transfer may have ended already, with its answer still waiting for the next `poll`.
    std::erase_if(answers_, [id](const Answer& answer) { return answer.id == id; });
}

std::vector<Http::Answer> CurlHttp::poll() {
    if (!transfers_.empty()) advance_transfers();
    return std::exchange(answers_, {});
}

bool CurlHttp::start_curl() {
    if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
        multi_ = curl_multi_init();
        // Undoing the global set-up lets a later request try again from the beginning.
        if (!multi_) curl_global_cleanup();
    }
    return multi_ != nullptr;
}

void CurlHttp::advance_transfers() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto entry =
            std::find_if(transfers_.begin(), transfers_.end(), [message](const auto& candidate) {
                return candidate.second->has_handle(message->easy_handle);
            });
        if (message->msg != CURLMSG_DONE || entry == transfers_.end()) continue;
        // Without a response the transfer has gone on to a redirect, so its entry stays for a
        // later round.
        if (auto response = entry->second->finish(message->data.result)) {
            answers_.push_back({entry->first, std::move(*response)});
            transfers_.erase(entry);
        }
    }
}

}  // namespace dovrana::desktop
