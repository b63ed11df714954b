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

// The servers send most numbers as text, and now and then a text as a number.

inline constexpr std::string_view whitespace = " \t\n\v\f\r";

/// Whether it is there, and is anything but false.
bool is_set(const nlohmann::json& value);

/// A text, or a number written out: a whole one, which may be an id, with all its digits.
std::optional<std::string> as_text(const nlohmann::json& value);

/// The same, and empty for anything else.
std::string text_of(const nlohmann::json& value);

/// A number, or a text that spells one, with or without blanks around it.
std::optional<double> number_of(const nlohmann::json& value);

/// Prints "TAG: message" in debug builds.
void untimed_debug_log(const Context& context, std::string_view tag, std::string_view message);

}  // namespace dovrana
