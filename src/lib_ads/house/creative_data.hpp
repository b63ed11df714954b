#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dovrana::house {

inline constexpr std::string_view cache_folder = "xpcache";

/// What the rating widget shows. It leaves out a part that has no value.
struct Rating {
    std::optional<double> rating_value;
    std::optional<double> users_value;
};

/// One serving, as the server describes it.
struct CreativeData {
    using Assets = std::map<std::string, std::string>;  // addresses without their scheme, by key

    /// A member of the wrong type counts as missing.
    static CreativeData read(const nlohmann::json& creative);

    std::string template_name;
    std::optional<double> tpl_version;
    std::string url;
    std::optional<std::string> sku;
    std::optional<Assets> assets;
    Rating rating;
};

/// Where the documents keep a template or an image. Nothing unless the name is a plain one.
std::optional<std::string> cache_file(std::string_view name);

/// The same for the last segment of an image's address, with a density suffix in it.
std::optional<std::string> image_file(std::string_view path, std::string_view suffix = "");

std::string with_suffix(std::string_view path, std::string_view suffix);

}  // namespace dovrana::house
