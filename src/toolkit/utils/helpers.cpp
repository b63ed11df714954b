/*
 * Gathers small helpers for the rest of the toolkit: JSON values, text trimming, time formatting,
 * debug dumps, and outlines as flat lists or points. Most compute from their arguments alone; the
 * const methods reach the platform, the settings or the stage through `context_`.
 */
#include "toolkit/utils/helpers.hpp"

#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "engine/utf8.hpp"
#include "platform/crypto.hpp"
#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

// Bounds the trimming loop: a text of 150 letters keeps at least 49, even if that is still too
// wide.
constexpr int most_letters_trimmed = 101;

std::string text_of(const nlohmann::json& value) {
    if (value.is_string()) return value;
    // Integers pass through double and 14 significant digits, so 1234567890123456 prints as
    // 1.2345678901235e+15.
    if (value.is_number()) return format_number(value.get<double>());
    return value.is_null() ? "nil" : value.dump();
}

// Recurses with four more spaces for each level and counts array entries from 1. With no prefix,
// {"a":[5]} prints "[a] => {", then "    [1] => 5", then "}".
void print_members(System& system, const nlohmann::json& table, const std::string& prefix) {
    const auto line_start = [&](const std::string& key) { return prefix + "[" + key + "] => "; };
    int position = 0;
    for (const auto& [name, value] : table.items()) {
        const std::string key = table.is_array() ? std::to_string(++position) : name;
        const std::string start = line_start(key);
        if (!value.is_structured()) {
            system.print(start + text_of(value));
            continue;
        }
        system.print(start + "{");
        print_members(system, value, prefix + "    ");
        system.print(prefix + "}");
    }
}

float edge_of(const Text& text, TextAlign align) {
    const Rect box = text.bounds_in_parent();
    if (align == TextAlign::center) return box.center().x;
    return align == TextAlign::left ? box.left : box.right;
}

std::string two_digits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

Color Helpers::rgb_to_unit(const std::vector<float>& components) {
    // Missing components count as 255, so three numbers give an opaque colour and an empty list
    // gives white.
    const auto at = [&](std::size_t i) { return i < components.size() ? components[i] : 255; };
    return Color::rgb(at(0), at(1), at(2), at(3));
}

nlohmann::json Helpers::copy_table(const nlohmann::json& value) {
    return value;
}

bool Helpers::in_array(const nlohmann::json& value, const nlohmann::json& list) {
    // Null is never found, even in a list that holds null. Numbers compare by value, so 1 matches
    // 1.0.
    if (value.is_null() || !list.is_array()) return false;
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Helpers::trim_new_text(Text& text, const Trim& trim) {
    // The aligned edge is noted before any letter goes, since a narrower text may shift around its
    // anchor. If the edge moves from 100 to 96, `x` grows by 4.
    const float edge = edge_of(text, trim.align);
    const auto too_wide = [&] {
        return !text.text().empty() && text.bounds_in_parent().width() > trim.width;
    };
    if (!too_wide()) return;
    for (int trimmed = 0; trimmed < most_letters_trimmed && too_wide(); ++trimmed) {
        text.set_text(std::string(utf8::drop_last(text.text())));
        text.x += edge - edge_of(text, trim.align);
    }
    // Added after the last measurement, and only to a text that was too wide. The result can
    // exceed `trim.width` by the suffix.
    text.set_text(text.text() + trim.suffix);
}

std::string Helpers::formatTime(std::int64_t seconds) {
    // Negative times count as zero. Hours are neither padded nor wrapped into days: 3725 gives
    // 1:02:05 and 90000 gives 25:00:00.
    const std::chrono::hh_mm_ss time(std::max(std::chrono::seconds(seconds), 0s));
    return std::to_string(time.hours().count()) + ":" + two_digits(time.minutes().count()) + ":" +
           two_digits(time.seconds().count());
}

int Helpers::get_timezone() const {
    return context_.system().utc_offset();
}

// `Sounds` builds its table and its file names with this, so the sound files must exist in the
// format of each target.
std::string Helpers::get_sfx_suffix() const {
    return context_.tovaro_settings.targetPlatform == Target::itunes ? ".caf" : ".ogg";
}

std::string Helpers::base64_encode(std::string_view text) const {
    return context_.platform().crypto.base64_encode(text);
}

std::optional<std::string> Helpers::base64_decode(std::string_view text) const {
    return context_.platform().crypto.base64_decode(text);
}

void Helpers::print_r(const nlohmann::json& value, const std::string& label) const {
    if (!context_.tovaro_settings.debug) return;
    const std::string prefix = label.empty() ? "" : label + "    ";
    // The label starts each printed line, at every depth. The outermost table gets no braces of
    // its own.
    if (value.is_structured()) return print_members(context_.system(), value, prefix);
    context_.system().print(prefix + text_of(value));
}

// Each call adds another line to the stage root, above any scene's own nodes in the tree.
Line& Helpers::draw_outline(const Outline& outline) const {
    return context_.engine().stage.root.add<Line>(outline2polygon(outline));
}

Helpers::Outline Helpers::polygon2outline(std::span<const Vec2> polygon) {
    Outline outline;
    for (const Vec2 point : polygon) {
        outline.push_back(point.x);
        outline.push_back(point.y);
    }
    return outline;
}

std::vector<Vec2> Helpers::outline2polygon(const Outline& outline) {
    std::vector<Vec2> polygon;
    // Takes the numbers in pairs and ignores an odd one at the end: 1, 2, 3 gives the single point
    // (1, 2).
    for (std::size_t i = 0; i + 1 < outline.size(); i += 2) {
        polygon.push_back({outline[i], outline[i + 1]});
    }
    return polygon;
}

}  // namespace dovrana
