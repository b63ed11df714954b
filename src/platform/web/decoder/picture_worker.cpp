// The picture worker: the desktop's decoder, run in a Web Worker of the page, so that pictures are
// decoded off the page's thread into the very pixels that the desktop gets.
#include "platform/web/decoder/picture_worker.hpp"

#include "platform/sdl/image_decoder.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

extern "C" EMSCRIPTEN_KEEPALIVE void dovrana_decode_picture(char* data, int size) {
    using dovrana::web::PiecePrefix;
    const auto bitmap =
        data && size > 0
            ? dovrana::sdl::decode_image(std::string_view(data, static_cast<std::size_t>(size)))
            : std::nullopt;
    if (bitmap) {
        const auto* pixels = reinterpret_cast<const char*>(bitmap->pixels.data());
        const std::size_t total = bitmap->pixels.size() * sizeof(dovrana::Pixel);
        std::vector<char> piece;
        for (std::size_t offset = 0; offset < total; offset += dovrana::web::piece_bytes) {
            const std::size_t length = std::min(dovrana::web::piece_bytes, total - offset);
            const PiecePrefix prefix{bitmap->width, bitmap->height,
                                     static_cast<std::int32_t>(offset)};
            piece.resize(sizeof prefix + length);
            std::memcpy(piece.data(), &prefix, sizeof prefix);
            std::memcpy(piece.data() + sizeof prefix, pixels + offset, length);
            emscripten_worker_respond_provisionally(piece.data(), static_cast<int>(piece.size()));
        }
    }
    dovrana::web::WorkerHeap heap{static_cast<std::int32_t>(emscripten_get_heap_size())};
    emscripten_worker_respond(reinterpret_cast<char*>(&heap), sizeof heap);
}
