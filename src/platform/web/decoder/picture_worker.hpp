#pragma once

#include <cstddef>
#include <cstdint>

namespace dovrana::web {

/// What the picture worker answers for one image file: pieces of its pixels, each of them a
/// `PiecePrefix` and at most `piece_bytes` of premultiplied RGBA pixels, then a last answer of
/// one `WorkerHeap`. A file that does not decode gets the last answer alone. Pieces keep the
/// page's copy of an answer small.
struct PiecePrefix {
    std::int32_t width;
    std::int32_t height;
    std::int32_t offset;  // of the piece's first byte among the pixels
};

/// The size of the worker's memory once it has answered, which never shrinks: the page ends a
/// worker whose memory has grown large, as a big picture leaves it, and starts a fresh one.
struct WorkerHeap {
    std::int32_t bytes;
};

inline constexpr std::size_t piece_bytes = std::size_t{1} << 20;
inline constexpr const char* picture_worker_call = "dovrana_decode_picture";

}  // namespace dovrana::web
