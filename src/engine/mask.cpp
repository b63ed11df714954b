/*
 * Makes two things from one picture: a grey bitmap for the texture, and a bit for each pixel, from
 * which `shows` tells whether a point lies on a bright one. Both use the same row by row order.
 */
#include "engine/mask.hpp"

#include <algorithm>

namespace dovrana {

Mask::Mask(DecodedImage image, Vec2 center)
    : area_(Rect::around(center, image.size())),
      width_(image.bitmap.width),
      height_(image.bitmap.height) {
    // A word of flags at a time: a mask is as large as a card, and made as the card is.
    std::vector<Pixel>& pixels = image.bitmap.pixels;
    // Rounded up: at 64 bits a word, 130 pixels need 3 words.
    open_.resize((pixels.size() + word_bits - 1) / word_bits);
    for (std::size_t start = 0; start < pixels.size(); start += word_bits) {
        const std::size_t end = std::min(start + word_bits, pixels.size());
        std::uint64_t word = 0;
        for (std::size_t at = start; at < end; ++at) {
            Pixel& pixel = pixels[at];
            // The mean is cut to a whole number before the test: 255, 128 and 0 give 127, which
            // stays closed.
            pixel.r = static_cast<std::uint8_t>((pixel.r + pixel.g + pixel.b) / 3);
            word |= std::uint64_t{pixel.r >= 128} << (at - start);
        }
        open_[start / word_bits] = word;
    }
    // This comes last, since `pixels` refers into the bitmap.
    texture_->source = std::move(image.bitmap);
}

bool Mask::shows(Vec2 point) const {
    if (!area_.contains(point)) return false;
    const auto pixel = [](float fraction, int count) {
        // A fraction of 1 in 100 pixels would give 100, past the last one, 99.
        return std::min(static_cast<int>(fraction * static_cast<float>(count)), count - 1);
    };
    const auto row =
        static_cast<std::size_t>(pixel((point.y - area_.top) / area_.height(), height_));
    const auto column =
        static_cast<std::size_t>(pixel((point.x - area_.left) / area_.width(), width_));
    const std::size_t at = row * static_cast<std::size_t>(width_) + column;
    return (open_[at / word_bits] >> (at % word_bits) & 1) != 0;
}

}  // namespace dovrana
