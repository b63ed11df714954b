#pragma once

#include "platform/bitmap.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dovrana {

enum class ImageFormat { png, jpeg };
enum class TextAlign { left, center, right };

struct TextLayout {
    int pixel_size = 16;  // the em
    int wrap_width = 0;   // in pixels; 0 breaks lines only at line feeds
    TextAlign align = TextAlign::left;
};

class Typeface {
public:
    virtual ~Typeface() = default;

    /// UTF-8 text in white, a whole number of lines high, and `wrap_width` wide where that is set.
    /// Empty for an empty text or one too large to draw.
    virtual Bitmap render(std::string_view text, const TextLayout& layout) = 0;
};

/// Turns the bytes of picture and font files into pixels.
class Codecs {
public:
    static constexpr int max_image_side = 4096;

    virtual ~Codecs() = default;

    /// Nothing for a broken file, or one that declares a side over `max_image_side`.
    virtual std::optional<Bitmap> decode_image(std::string_view bytes) = 0;
    virtual std::optional<std::string> encode_image(const Bitmap& bitmap, ImageFormat format) = 0;

    /// Null for a broken file.
    virtual std::unique_ptr<Typeface> open_typeface(std::string bytes) = 0;
};

}  // namespace dovrana
