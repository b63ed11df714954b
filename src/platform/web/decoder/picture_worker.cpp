// The picture worker: the desktop's decoder, run in a Web Worker of the page, so that pictures are
// decoded off the page's thread into the very pixels that the desktop gets.
#include "platform/web/decoder/picture_worker.hpp"

#include "platform/sdl/image_decoder.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

extern "C" EMSCRIPTEN_KEEPALIVE void dovrana_decode_picture(char* data, int size) {
    using dovrana::Pixel;
    using dovrana::web::PiecePrefix;
    static_assert(sizeof(PiecePrefix) % sizeof(Pixel) == 0);
    constexpr std::size_t prefix_pixels = sizeof(PiecePrefix) / sizeof(Pixel);
    // The file's pixels are held once, as decoded: each piece is premultiplied from them as it
    // goes, since a worker's memory keeps the size that its largest picture needed.
    const auto surface = dovrana::sdl::to_readable(
        data && size > 0
            ? dovrana::sdl::decode_surface(std::string_view(data, static_cast<std::size_t>(size)))
            : nullptr);
    if (surface) {
        const int width = surface->w;
        const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(Pixel);
        const int rows_per_piece =
            std::max(1, static_cast<int>(dovrana::web::piece_bytes / row_bytes));
        std::vector<Pixel> piece;
        for (int row = 0; row < surface->h; row += rows_per_piece) {
            const int rows = std::min(rows_per_piece, surface->h - row);
            const PiecePrefix prefix{width, surface->h, static_cast<std::int32_t>(row * row_bytes)};
            piece.resize(prefix_pixels + static_cast<std::size_t>(rows) * width);
            std::memcpy(piece.data(), &prefix, sizeof prefix);
            dovrana::sdl::read_rows(*surface, row, rows, piece.data() + prefix_pixels);
            emscripten_worker_respond_provisionally(reinterpret_cast<char*>(piece.data()),
                                                    static_cast<int>(piece.size() * sizeof(Pixel)));
        }
    }
    dovrana::web::WorkerHeap heap{static_cast<std::int32_t>(emscripten_get_heap_size())};
    emscripten_worker_respond(reinterpret_cast<char*>(&heap), sizeof heap);
}
