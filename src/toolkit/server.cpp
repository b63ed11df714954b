/*
 * Builds requests to the servers and reads what comes back. A request takes its scheme from the
 * settings and its host from the deployment. The body of an answer goes through `decode_answer`,
 * and single values through `is_set`, `as_text` or `number_of`, which accept more than one JSON
 * type for the same value and keep no state.
 */
#include "toolkit/server.hpp"

#include "platform/deployment.hpp"
#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {

HttpRequest server_request(const Context& context, std::string_view host,
                           const std::string& target) {
    // 262144 bytes.
    constexpr std::size_t longest_answer = std::size_t{256} << 10;
    // The three parts are joined as they are, so the slash between host and target has to come
    // from one of them.
    return {.url = context.tovaro_settings.network_mode + context.platform().deployment.text(host) +
                   target,
            .max_bytes = longest_answer};
}

// Starts with an ampersand, so it has to follow a query that already has its first key.
std::string version_query(const Context& context) {
    const SystemInfo& system = context.system().info();
    std::string query = "&app_version=" + context.tovaro_settings.app_version;
    query += "&app_version_string=" + system.app_version;
    query += "&build=" + system.build;
    if (system.os == OperatingSystem::android) {
        query += "&api=" + std::to_string(system.android_api_level);
    }
    return query;
}

bool keep_if_picture(const Context& context, const std::string& path, const HttpResponse& response,
                     std::int64_t most_pixels) {
    const Platform& platform = context.platform();
    const auto bitmap = response.ok() ? platform.codecs.decode_image(response.body) : std::nullopt;
    if (!bitmap || bitmap->empty() || std::ssize(bitmap->pixels) > most_pixels) return true;
    // Writes the bytes as they came; the decoded bitmap serves only as the check.
    return platform.files.write(path, response.body);
}

std::optional<nlohmann::json> decode_answer(const HttpResponse& response) {
    return response.ok() ? decode_table(response.body) : std::nullopt;
}

// A 0 or an empty text counts as set, since neither equals `false` in JSON.
bool is_set(const nlohmann::json& value) {
    return !value.is_null() && value != false;
}

std::optional<std::string> as_text(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Floats come first because `is_number` is true for them too. Whole numbers skip the double,
    // which would turn 9007199254740993 into 9007199254740992.
    if (value.is_number_float()) return format_number(value.get<double>());
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

std::string text_of(const nlohmann::json& value) {
    return as_text(value).value_or("");
}

std::optional<double> number_of(const nlohmann::json& value) {
    if (!value.is_string()) return as_number(value);
    std::string_view text = value.get_ref<const std::string&>();
    // " 12 " loses its first blank here and its last one below. If there are only blanks, the
    // whole view is cut off here, and npos + 1 is 0 below, so `parse_number` gets an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(whitespace), text.size()));
    return parse_number(text.substr(0, text.find_last_not_of(whitespace) + 1));
}

void untimed_debug_log(const Context& context, std::string_view tag, std::string_view message) {
    if (!context.tovaro_settings.debug) return;
    context.system().print(std::string(tag) + ": " + std::string(message));
}

}  // namespace dovrana
