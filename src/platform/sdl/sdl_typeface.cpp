/*
 * Opens a font from bytes in memory and draws text with it, in white, into a premultiplied bitmap.
 * A render first sets the font's size, since all measuring depends on it, then breaks the text
 * into lines, checks the limits, and draws line by line. Text that is empty or too large gives an
 * empty bitmap. The font object carries its size from one render to the next.
 */
#include "platform/sdl/sdl_typeface.hpp"

#include "platform/sdl/sdl_surface.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace dovrana::sdl {
namespace {

constexpr int max_side = Codecs::max_image_side;
constexpr std::size_t max_text_bytes = 32'768;  // measuring more would stall the frame

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: "é" is C3 A9, and only A9
// matches.
bool continues_character(char byte) {
    return (byte & 0xc0) == 0x80;
}

int left_edge(TextAlign align, int spare_width) {
    switch (align) {
        case TextAlign::left: return 0;
        case TextAlign::center: return spare_width / 2;
        case TextAlign::right: return spare_width;
    }
    return 0;
}

/// Lines are broken here and not by SDL2_ttf, so that a text's size is known before it is drawn.
class SdlTypeface : public Typeface {
public:
    explicit SdlTypeface(std::string bytes) : bytes_(std::move(bytes)), started_(TTF_Init() == 0) {
        if (!started_ || !std::in_range<int>(bytes_.size())) return;
        if (auto* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()))) {
            // SDL_TRUE hands the stream over: SDL2_ttf closes it, also when opening fails.
            font_ = TTF_OpenFontRW(stream, SDL_TRUE, pixel_size_);
        }
    }

    // A copy would close the same font a second time.
    SdlTypeface(const SdlTypeface&) = delete;
    SdlTypeface& operator=(const SdlTypeface&) = delete;

    ~SdlTypeface() override {
        // The font goes first, as closing it needs the library still running.
        if (font_) TTF_CloseFont(font_);
        if (started_) TTF_Quit();
    }

    bool is_open() const { return font_ != nullptr; }

    Bitmap render(std::string_view text, const TextLayout& layout) override {
        if (text.empty() || text.size() > max_text_bytes || !set_size(layout.pixel_size)) return {};
        const int line_height = measure_line_height();
        const std::size_t max_lines = max_side / line_height;
        // One line more than fits is enough to show that the text is too tall, without breaking
        // the rest of it.
        const std::vector<std::string> lines = break_lines(text, layout.wrap_width, max_lines + 1);

        // At least 1, so that a text of blank lines still gets a bitmap with pixels.
        int widest = 1;
        for (const std::string& line : lines) widest = std::max(widest, width_of(line));
        const int width = layout.wrap_width > 0 ? layout.wrap_width : widest;
        // A single character can be wider than the wrap width, so the widest line is checked as
        // well.
        if (std::max(width, widest) > max_side || lines.size() > max_lines) return {};

        Bitmap bitmap(width, line_height * static_cast<int>(lines.size()));
        for (int top = 0; const std::string& line : lines) {
            draw_line(line, layout.align, top, bitmap);
            top += line_height;
        }
        return bitmap;
    }

private:
    bool set_size(int pixel_size) {
        if (pixel_size < 1 || pixel_size > max_side) return false;
        if (pixel_size == pixel_size_) return true;  // a change empties the glyph cache
        // A failure is stored as 0, which no accepted size equals, so the next render sets the
        // size again.
        pixel_size_ = TTF_SetFontSize(font_, pixel_size) == 0 ? pixel_size : 0;
        return pixel_size_ != 0;
    }

    /// Some fonts' tails hang lower than their metrics admit.
    int measure_line_height() const {
        int with_tails = 0;
        TTF_SizeUTF8(font_, "Qgjpqy,", nullptr, &with_tails);
        // The 1 keeps the height fit to divide by, whatever the font reports.
        return std::max({1, TTF_FontLineSkip(font_), TTF_FontHeight(font_), with_tails});
    }

    int width_of(std::string_view line) const {
        int width = 0;
        // The copy ends in a zero byte, which a string_view need not have.
        TTF_SizeUTF8(font_, std::string(line).c_str(), &width, nullptr);
        return width;
    }

    /// How many bytes go on the first line: whole words if any fit, and at least one character.
    std::size_t first_line_size(std::string_view text, int wrap_width) const {
        if (wrap_width <= 0 || text.empty() || width_of(text) <= wrap_width) return text.size();
        // The offsets where characters end, so that no cut falls inside one: "aé b" gives 1, 3, 4
        // and 5.
        std::vector<std::size_t> ends;
        for (std::size_t end = 1; end <= text.size(); ++end) {
            if (end == text.size() || !continues_character(text[end])) ends.push_back(end);
        }
        const auto fits = [&](std::size_t end) {
            return width_of(text.substr(0, end)) <= wrap_width;
        };
        // A binary search, which relies on longer beginnings being no narrower. It starts at the
        // second end, so stepping back one yields the first character even if nothing fits.
        const std::size_t end = *(std::partition_point(ends.begin() + 1, ends.end(), fits) - 1);
        // The search includes the byte just after the part that fits: if "hello" fits of "hello
        // world", the space at 5 keeps the word whole.
        const std::size_t space = text.rfind(' ', end);
        // Breaking at a space at 0 would give an empty line.
        return space == text.npos || space == 0 ? end : space;
    }

    std::vector<std::string> break_lines(std::string_view text, int wrap_width,
                                         std::size_t limit) const {
        std::string printable(text);
        // A zero byte would cut the text short in SDL2_ttf, and the "\r" of a "\r\n" would be
        // passed on as a character.
        std::erase_if(printable, [](char byte) { return byte == '\0' || byte == '\r'; });

        std::vector<std::string> lines;
        for (std::string_view rest = printable; lines.size() < limit;) {
            const std::size_t size = first_line_size(rest.substr(0, rest.find('\n')), wrap_width);
            lines.emplace_back(rest.substr(0, size));
            // Spaces at a break are dropped, and if only spaces are left, the text is done.
            const std::size_t next = rest.find_first_not_of(' ', size);
            if (next == rest.npos) break;
            // A newline right after the break goes with it, so "ab  \ncd" wrapped after "ab" has
            // no blank line between. Each newline still starts a line: "a\n" gives "a" and an
            // empty one.
            rest.remove_prefix(rest[next] == '\n' ? next + 1 : next);
        }
        return lines;
    }

    void draw_line(const std::string& line, TextAlign align, int top, Bitmap& bitmap) const {
        const Surface surface(TTF_RenderUTF8_Blended(font_, line.c_str(), {255, 255, 255, 255}));
        if (!surface) return;  // a blank line
        const Bitmap ink = to_bitmap(*surface);
        // A character wider than the wrap width is clipped on the right, and the spare width is
        // then 0.
        const int width = std::min(ink.width, bitmap.width);
        const int left = left_edge(align, bitmap.width - width);
        for (int y = 0; y < std::min(ink.height, bitmap.height - top); ++y) {
            for (int x = 0; x < width; ++x) {
                Pixel& pixel = bitmap.at(left + x, top + y);
                // The more opaque pixel stays, so a line's clear background does not wipe out
                // tails that hang into it from above.
                if (ink.at(x, y).a > pixel.a) pixel = ink.at(x, y);
            }
        }
    }

    std::string bytes_;  // read for as long as the font is open
    bool started_;       // SDL2_ttf counts its users
    // The constructor opens the font at this size, so a layout with the default size needs no
    // change.
    int pixel_size_ = TextLayout{}.pixel_size;
    TTF_Font* font_ = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> open_sdl_typeface(std::string bytes) {
    // The object may come out without a font, as its constructor reports failure only through
    // is_open.
    auto typeface = std::make_unique<SdlTypeface>(std::move(bytes));
    if (!typeface->is_open()) return nullptr;
    return typeface;
}

}  // namespace dovrana::sdl
