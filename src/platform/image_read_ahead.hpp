#pragma once

#include "platform/bitmap.hpp"

#include <optional>
#include <string>
#include <vector>

namespace dovrana {

/// Decodes image files of the resources before they are asked for, elsewhere than on the caller's
/// thread, with the same decoder as `Codecs`.
class ImageReadAhead {
public:
    virtual ~ImageReadAhead() = default;

    /// Starts on these files, in order, and forgets every earlier wish that is not among them.
    virtual void wish_for(const std::vector<std::string>& files) = 0;

    /// Hands a file's pixels over if they have come. Nothing if the file was not wished for, is
    /// not done yet or did not decode: the caller then decodes it itself.
    virtual std::optional<Bitmap> take(const std::string& file) = 0;

    /// Whether the file is wished for and on its way, so that waiting a little for it may spare
    /// the caller decoding it.
    virtual bool is_coming(const std::string& file) const = 0;
};

}  // namespace dovrana
