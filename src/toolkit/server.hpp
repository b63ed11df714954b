#pragma once

#include "platform/http.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace dovrana {

class Context;

// What the services and the ads share in talking to our servers.

/// For a short JSON answer from a host of the deployment, such as "hosts.web".
HttpRequest server_request(const Context& context, std::string_view host,
                           const std::string& target);

/// "&app_version=..." and the other keys that tell the ad servers which build is asking.
std::string version_query(const Context& context);

/// Makes a document of an answer that is a whole picture of at most so many pixels, and of no
/// other. False only when such a picture could not be written.
bool keep_if_picture(const Context& context, const std::string& path, const HttpResponse& response,
                     std::int64_t most_pixels);

/// Nothing for an error status, whatever its body, and for a body that is no JSON table.
std::optional<nlohmann::json> decode_answer(const HttpResponse& response);

/// A text, or a number written out. Empty for anything else.
std::string text_of(const nlohmann::json& value);

/// A number, or a text that spells one.
std::optional<double> number_of(const nlohmann::json& value);

/// Prints "TAG: message" in debug builds.
void untimed_debug_log(const Context& context, std::string_view tag, std::string_view message);

}  // namespace dovrana
