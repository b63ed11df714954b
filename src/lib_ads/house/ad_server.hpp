#pragma once

#include "platform/http.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace dovrana {
class Context;
}

namespace dovrana::house {

inline constexpr std::string_view provider_key = "tovaro";
inline constexpr std::string_view debug_tag = "LIB_ADS_TOVARO";

/// The house-ad server's one endpoint, and how this device presents itself there. The server
/// expects every value unencoded.
class AdServer {
public:
    AdServer(const Context& context, const std::optional<std::string>& advertising_id);

    const std::string& ADID() const { return ADID_; }
    const std::string& AAID() const { return AAID_; }

    /// Names an app on this device. The token of a click equals the one that the promoted app
    /// reports once it is installed, which is how the server pairs them.
    std::string token_for(std::string_view sku) const;

    /// The query starts with "?".
    HttpRequest request(const std::string& query) const;

    std::string referrer_query() const;
    std::string creative_query(std::string_view app_id) const;

    /// Shortened package ids, each followed by ";". Empty where the device does not tell.
    std::string get_installed_packages() const;

private:
    const Context& context_;
    std::string ADID_;
    std::string AAID_;
};

/// Whether a whole answer came, with the status 200 or 304.
bool has_success_status(const HttpResponse& response);

/// The status or the transport error, for a debug line.
std::string outcome_of(const HttpResponse& response);

/// Whether an answer's `success` is true.
bool tells_success(const nlohmann::json& answer);

}  // namespace dovrana::house
