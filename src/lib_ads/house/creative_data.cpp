#include "lib_ads/house/creative_data.hpp"

#include "platform/files.hpp"
#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::house {

CreativeData CreativeData::read(const nlohmann::json& creative) {
    const auto shown = [&](std::string_view flag, std::string_view value) {
        return member(creative, flag) == true ? number_of(member(creative, value)) : std::nullopt;
    };
    CreativeData data{
        .template_name = text_of(member(creative, "template")),
        .tpl_version = number_of(member(creative, "tpl_version")),
        .url = text_of(member(creative, "url")),
        .rating = {shown("rating_show", "rating_value"), shown("users_show", "users_value")}};
    if (std::string sku = text_of(member(creative, "sku")); !sku.empty()) data.sku = std::move(sku);
    if (const auto& assets = member(creative, "assets"); assets.is_object()) {
        data.assets.emplace();
        for (const auto& [key, path] : assets.items()) data.assets->emplace(key, text_of(path));
    }
    return data;
}

std::optional<std::string> cache_file(std::string_view name) {
    if (!is_plain_file_name(name)) return std::nullopt;
    return std::string(cache_folder) + "/" + std::string(name);
}

std::optional<std::string> image_file(std::string_view path, std::string_view suffix) {
    return cache_file(with_suffix(path.substr(path.rfind('/') + 1), suffix));
}

std::string with_suffix(std::string_view path, std::string_view suffix) {
    return replace_all(path, ".png", std::string(suffix) + ".png");
}

}  // namespace dovrana::house
