#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace dovrana {
namespace {

/// Builds the table as the library's own parser does, but gives up on one nested absurdly deep:
/// copying and writing a table recurse. The depth is counted as the table is built, in one pass.
class ShallowTable : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit ShallowTable(nlohmann::json& table)
        : json_sax_dom_parser(table, /*allow_exceptions_=*/false) {}

    bool start_object(std::size_t size) {
        return deeper() && json_sax_dom_parser::start_object(size);
    }
    bool start_array(std::size_t size) {
        return deeper() && json_sax_dom_parser::start_array(size);
    }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

private:
    bool deeper() { return ++depth_ <= deepest_table; }

    int depth_ = 0;
};

}  // namespace

std::optional<UnixTime> as_date(std::optional<double> number) {
    constexpr double year_10000 = 253'402'300'800;
    if (!number || !(*number >= 0 && *number < year_10000)) return std::nullopt;
    return static_cast<UnixTime>(*number);
}

std::optional<int> as_whole(std::optional<double> number, int low, int high) {
    if (!number || *number < low || *number > high || *number != std::floor(*number)) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<double> as_number(const nlohmann::json& value) {
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

const nlohmann::json& member(const nlohmann::json& object, std::string_view key) {
    static const nlohmann::json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

std::optional<nlohmann::json> decode_table(std::string_view text) {
    nlohmann::json table;
    ShallowTable builder(table);
    if (!nlohmann::json::sax_parse(text, &builder) || !table.is_structured()) return std::nullopt;
    return table;
}

}  // namespace dovrana
