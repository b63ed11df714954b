#pragma once

#include "engine/fonts.hpp"
#include "engine/leaf.hpp"

namespace dovrana {

struct TextStyle {
    std::string_view font = system_font;
    float size = 16;
    Color color;
    float wrap_width = 0;  // 0: lines break only at line feeds
    TextAlign align = TextAlign::left;
};

/// UTF-8 text, drawn at the screen's density. Its box follows the text.
class Text : public Leaf {
public:
    Text(Group& parent, std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void set_text(std::string text);

protected:
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::text, text_}; }

private:
    void render();

    std::string text_;
    Typeface* typeface_;
    TextLayout layout_;
    Region region_;
};

/// One line of UTF-8 text in a bitmap font. Letters that the font lacks are left out.
class BitmapText : public Leaf {
public:
    BitmapText(Group& parent, std::string text, const std::string& font, float size);

protected:
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::text, text_}; }

private:
    std::string text_;
    std::vector<const BitmapFont::Glyph*> glyphs_;
    Size natural_size_;  // at the font's own size
};

}  // namespace dovrana
