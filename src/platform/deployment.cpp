/*
 * Keeps the settings as one JSON tree, which begins as the built-in defaults and takes further
 * documents through `merge`. The readers walk the tree by dotted path and answer with an empty
 * value when the path is missing or of another kind. Copies of a `Deployment` share one immutable
 * tree. A merge therefore builds a new tree, checks it and swaps it in last, so a failed merge
 * changes nothing.
 */
#include "platform/deployment.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dovrana {
namespace {

using nlohmann::json;

constexpr std::size_t largest_document = std::size_t{1} << 20;
// The outermost object counts as the first level, so a container at level 33 is refused even when
// it is empty.
constexpr int deepest_nesting = 32;

// These values also fix the kind of each known key, since `overlay` compares every change with
// what is already there.
constexpr std::string_view defaults = R"({
    "hosts": {"ad_settings": "", "house_ads": "", "web": "", "privacy_config": ""},
    "ca_file": "",
    "system": {"environment": "device", "android_api_level": 33}
})";

// The count also bounds this function's own recursion, which goes no deeper than the limit it
// tests.
bool nests_within(const json& value, int levels) {
    if (!value.is_structured()) return true;
    return levels > 0 && std::all_of(value.begin(), value.end(), [levels](const json& child) {
               return nests_within(child, levels - 1);
           });
}

json parse_object(std::string_view document) {
    if (document.size() > largest_document) throw std::runtime_error("the document is too large");
    json value;
    try {
        value = json::parse(document);
    } catch (const json::parse_error& error) {
        throw std::runtime_error("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const json::out_of_range&) {
        // The parser reports a number such as 1e999 this way, not as a parse error.
        throw std::runtime_error("a number is out of range");
    }
    if (!value.is_object()) throw std::runtime_error("not a JSON object");

    // Parsing takes no stack for each level, but copying and merging do.
    if (!nests_within(value, deepest_nesting)) throw std::runtime_error("nested too deeply");
    return value;
}

void overlay(json& values, const json& changes, const std::string& prefix) {
    for (const auto& [key, change] : changes.items()) {
        // An unknown key is inserted here as null, which lets it take a value of any kind.
        json& value = values[key];
        // Integers and fractions share the type name "number", so 2.5 may replace 33 here;
        // `check_system` has to catch that.
        if (!value.is_null() && std::string_view(value.type_name()) != change.type_name()) {
            const std::string quoted_on_one_line = json(prefix + key).dump();
            throw std::runtime_error(quoted_on_one_line + " must be a JSON " + value.type_name());
        }
        if (value.is_object()) {
            overlay(value, change, prefix + key + '.');
        } else {
            value = change;
        }
    }
}

const json* find(const json& values, std::string_view path) {
    const std::size_t dot = path.find('.');
    // On a value that is no object `find` gives `end()`, so a path that runs on past a text ends
    // in null.
    const auto child = values.find(path.substr(0, dot));
    if (child == values.end()) return nullptr;
    return dot == std::string_view::npos ? &*child : find(*child, path.substr(dot + 1));
}

void check_system(const Deployment& deployment) {
    const std::string environment = deployment.text("system.environment");
    if (environment != "device" && environment != "simulator") {
        throw std::runtime_error(R"("system.environment" must be "device" or "simulator")");
    }
    // A missing, fractional or too large number becomes -1 and fails together with the negative
    // ones.
    if (deployment.number("system.android_api_level").value_or(-1) < 0) {
        throw std::runtime_error(R"("system.android_api_level" must be a whole number from 0 up)");
    }
}

}  // namespace

Deployment::Deployment() : values_(std::make_shared<const json>(json::parse(defaults))) {}

void Deployment::merge(std::string_view document) {
    auto values = std::make_shared<json>(*values_);
    overlay(*values, parse_object(document), "");

    Deployment merged = *this;
    merged.values_ = std::move(values);
    check_system(merged);
    *this = std::move(merged);
}

std::string Deployment::text(std::string_view path) const {
    const json* value = find(*values_, path);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::vector<std::string> Deployment::texts(std::string_view path) const {
    const json* list = find(*values_, path);
    const auto is_text = [](const json& item) { return item.is_string(); };
    // One item that is not a text empties the whole result.
    if (!list || !list->is_array() || !std::all_of(list->begin(), list->end(), is_text)) return {};
    return list->get<std::vector<std::string>>();
}

std::optional<int> Deployment::number(std::string_view path) const {
    const json* value = find(*values_, path);
    if (!value || !value->is_number_integer()) return std::nullopt;
    // A `double` holds every `int` exactly, whereas reading 4294967296 straight into an `int`
    // would wrap before the range could be tested.
    const auto wide = value->get<double>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(wide);
}

}  // namespace dovrana
