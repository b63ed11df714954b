#pragma once

#include "engine/picture.hpp"
#include "platform/codecs.hpp"
#include "platform/platform.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dovrana {

class Pictures;

inline constexpr std::string_view system_font = "system";
inline constexpr std::string_view system_font_bold = "system-bold";

/// A font whose letters are cut from a picture. Lengths are those at its own `size`.
struct BitmapFont {
    struct Glyph {
        Region region;
        Rect box;  // from the pen, which stands at the top of the line
        float advance = 0;
    };

    float size = 0;
    float line_height = 0;
    std::map<char32_t, Glyph> glyphs;
};

/// The fonts in "fonts/", by name. Each is loaded, and reported if it does not load, once.
class Fonts {
public:
    Fonts(const Platform& platform, Pictures& pictures);
    ~Fonts();

    /// How much lower than asked a new text is placed.
    float text_shift = 0;

    /// The system font stands in for one that does not load. Null when even that does not.
    Typeface* typeface(std::string_view name);

    const BitmapFont* bitmap_font(const std::string& name);

private:
    /// The table of "fonts.json", read once it has read whole.
    const nlohmann::json& font_files();
    std::unique_ptr<Typeface> load_typeface(std::string_view name);
    std::unique_ptr<BitmapFont> load_bitmap_font(const std::string& name) const;

    const Platform& platform_;
    Pictures& pictures_;
    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> typefaces_;
    std::map<std::string, std::unique_ptr<BitmapFont>> bitmap_fonts_;
    std::unique_ptr<nlohmann::json> font_files_;
};

}  // namespace dovrana
