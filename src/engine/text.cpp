/*
 * Draws strings as leaves in two ways. Text has its typeface render the whole string into one
 * picture whenever the string changes, and draws that as a single quad. BitmapText looks its
 * glyphs up once, when it is made, and draws one quad for each.
 */
#include "engine/text.hpp"

#include "engine/engine.hpp"
#include "engine/utf8.hpp"

#include <cmath>

namespace dovrana {

Text::Text(Group& parent, std::string text, const TextStyle& style)
    : Leaf(parent, {}, style.color),
      text_(std::move(text)),
      typeface_(engine().fonts.typeface(style.font)) {
    const auto pixels = [this](float units) {
        return static_cast<int>(std::lround(units * engine().screen.scale()));
    };
    // The layout is in pixels: a size of 16 at a screen scale of 2 becomes 32. A size that rounds
    // to 0 is raised to 1, while a wrap width of 0 stays 0. render() reads this, so it has to come
    // first.
    layout_ = {std::max(1, pixels(style.size)), pixels(style.wrap_width), style.align};
    render();
}

void Text::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    render();
}

void Text::render() {
    const Costs::Span span(&engine().costs, Cost::text);
    DecodedImage image{typeface_ ? typeface_->render(text_, layout_) : Bitmap{},
                       engine().screen.scale()};
    // The size is read before the image is moved from in the next statement.
    resize(image.size());
    region_ = image.bitmap.empty() ? Region{.ink = {}} : Picture(std::move(image)).whole();
}

void Text::draw(Painter& painter) const {
    painter.quad(region_, box(), {color, blend});
}

BitmapText::BitmapText(Group& parent, std::string text, const std::string& font, float size)
    : Leaf(parent, {}), text_(std::move(text)) {
    const BitmapFont* letters = engine().fonts.bitmap_font(font);
    if (!letters) {
        abandon();
        return;
    }
    natural_size_.height = letters->line_height;
    for (const char32_t code : utf8::decode(text_)) {
        const auto found = letters->glyphs.find(code);
        if (found == letters->glyphs.end()) continue;
        // These pointers lead into the font's own map, so the font must keep its entries for as
        // long as this leaf draws.
        glyphs_.push_back(&found->second);
        natural_size_.width += found->second.advance;
    }
    const float scale = size / letters->size;
    resize({natural_size_.width * scale, natural_size_.height * scale});
}

void BitmapText::draw(Painter& painter) const {
    // A text without one known letter has no width, and would divide by zero below.
    if (natural_size_.width <= 0) return;
    // Taken from the present box, so a change of width or height stretches letters and advances
    // alike.
    const Vec2 scale{width / natural_size_.width, height / natural_size_.height};
    Vec2 pen = box().point(0, 0);
    for (const BitmapFont::Glyph* glyph : glyphs_) {
        painter.quad(glyph->region, Transform::of(pen, 0, scale)(glyph->box), {color, blend});
        pen.x += glyph->advance * scale.x;
    }
}

}  // namespace dovrana
