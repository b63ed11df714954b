#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "platform/codecs.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace dovrana {

class Context;
class Line;
class Text;

struct Trim {
    float width = 0;
    std::string suffix;
    TextAlign align = TextAlign::left;  // the edge, or the centre, that stays in its place
};

/// Small helpers for colours, tables, texts and times.
class Helpers {
public:
    /// Points as a flat list: x1, y1, x2, y2...
    using Outline = std::vector<float>;

    explicit Helpers(Context& context) : context_(context) {}

    /// From components of 0 to 255. One that is missing is 1.
    static Color rgb_to_unit(const std::vector<float>& components);

    /// The copy shares nothing with the original, at any depth.
    static nlohmann::json copy_table(const nlohmann::json& value);

    /// False for a null value, and for anything but a list.
    static bool in_array(const nlohmann::json& value, const nlohmann::json& list);

    /// Drops letters from the end until the text fits. The suffix comes on top of that width.
    static void trim_new_text(Text& text, const Trim& trim);

    /// Such as "1:02:05". A negative time counts as none.
    static std::string formatTime(std::int64_t seconds);

    /// Seconds by which local time is ahead of UTC.
    int get_timezone() const;

    std::string get_sfx_suffix() const;

    std::string base64_encode(std::string_view text) const;

    /// Nothing for a text that is not Base64.
    std::optional<std::string> base64_decode(std::string_view text) const;

    /// Always true: only a request can tell.
    static bool testNetworkConnection() { return true; }

    /// Prints a value or a table, in debug builds only.
    void print_r(const nlohmann::json& value, const std::string& label = "") const;

    Line& draw_outline(const Outline& outline) const;
    static Outline polygon2outline(std::span<const Vec2> polygon);

    /// A last x without its y is left out.
    static std::vector<Vec2> outline2polygon(const Outline& outline);

private:
    Context& context_;
};

}  // namespace dovrana
