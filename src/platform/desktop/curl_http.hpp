#pragma once

#include "platform/http.hpp"

#include <map>
#include <memory>

namespace dovrana::desktop {

class CurlTransfer;

class CurlHttp : public Http {
public:
    /// Trusts the authorities in `ca_file` alone, or the system's when that is empty.
    explicit CurlHttp(std::string ca_file);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    Id start(const HttpRequest& request) override;
    void cancel(Id id) override;
    std::vector<Answer> poll() override;

private:
    bool start_curl();
    void advance_transfers();

    std::string ca_file_;
    void* multi_ = nullptr;  // made for the first request that has somewhere to go
    Id last_id_ = 0;
    std::map<Id, std::unique_ptr<CurlTransfer>> transfers_;
    std::vector<Answer> answers_;
};

}  // namespace dovrana::desktop
