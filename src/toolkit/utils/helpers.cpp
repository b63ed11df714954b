#include "toolkit/utils/helpers.hpp"

#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

std::string text_of(const nlohmann::json& value) {
    if (value.is_string()) return value;
    if (value.is_number()) return format_number(value.get<double>());
    return value.is_null() ? "nil" : value.dump();
}

void print_members(System& system, const nlohmann::json& table, const std::string& prefix) {
    int position = 0;
    for (const auto& [name, value] : table.items()) {
        const std::string key = table.is_array() ? std::to_string(++position) : name;
        const std::string start = prefix + "[" + key + "] => ";
        if (!value.is_structured()) {
            system.print(start + text_of(value));
            continue;
        }
        system.print(start + "{");
        print_members(system, value, prefix + "    ");
        system.print(prefix + "}");
    }
}

}  // namespace

void Helpers::print_r(const nlohmann::json& value, const std::string& label) const {
    if (!context_.tovaro_settings.debug) return;
    const std::string prefix = label.empty() ? "" : label + "    ";
    if (value.is_structured()) return print_members(context_.system(), value, prefix);
    context_.system().print(prefix + text_of(value));
}

}  // namespace dovrana
