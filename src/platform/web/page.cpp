/*
 * Drives an application from the browser's animation frames and draws its pictures on the canvas
 * through WebGL. Each call of `frame` passes the waiting events on first, as they may suspend the
 * game, and then, when a frame is due, advances the application, paints, presents and records the
 * times. `Device` holds the window, painter, pacer and input that these steps share; its input
 * exists only once `run` has been called. While the game is suspended the loop is paused, so it
 * takes a call of `pass_events_on` from outside the loop to resume it.
 */
#include "platform/web/page.hpp"

#include "platform/sdl/gl/context.hpp"
#include "platform/sdl/gl/painter.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/window_input.hpp"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace dovrana::web {
namespace {

constexpr const char* canvas = "#canvas";

/// A display faster than 60 Hz calls for frames before they are due; those are skipped, unless
/// they come this close.
constexpr Duration early_enough{4};

ScreenSize window_size(SDL_Window* window) {
    ScreenSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

}  // namespace

struct Page::Device {
    explicit Device(ScreenSize css) : context(video, "Dovrana", css) {}

    // Declared before `context`, whose constructor takes it: members are built in this order and
    // destroyed in reverse.
    sdl::gl::Video video{sdl::gl::Video::Driver::display};
    sdl::gl::Context context;
    sdl::gl::Painter painter;
    Application* application = nullptr;
    std::optional<sdl::WindowInput> input;
    sdl::FramePacer pacer{sdl::FramePacer::Clock::now()};
    sdl::FramePacer::Time last_start = sdl::FramePacer::Clock::now();
    bool was_suspended = false;
    // What the browser was last told, so that pausing and resuming are asked for only on a change.
    bool is_loop_paused = false;
};

// Rounds to the nearest pixel, so 411.4 CSS pixels at a ratio of 2.625 give 1080, and never
// answers less than 1 by 1.
ScreenSize Page::device_size() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(canvas, &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    return {std::max(1, static_cast<int>(std::lround(width * ratio))),
            std::max(1, static_cast<int>(std::lround(height * ratio)))};
}

Page::Page(ScreenSize screen) : screen_(screen) {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(canvas, &width, &height);
    // SDL sizes the canvas by the page's CSS from then on, at the device's pixel ratio.
    device_ = std::make_unique<Device>(
        ScreenSize{std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))});
    SDL_StopTextInput();
}

// Defined here because destroying `device_` needs the whole of `Device`, which the header only
// declares.
Page::~Page() = default;

void Page::run(Application& application) {
    device_->application = &application;
    device_->input.emplace(application, screen_);
    application.on_app_event(AppEvent::start);
    SDL_ShowWindow(device_->context.window());
    device_->context.make_current();
    // Restarted here so that the time the start event took is not counted as the game's.
    device_->pacer = sdl::FramePacer(sdl::FramePacer::Clock::now());
    // A rate of 0 leaves the pace to the browser's animation frames, and the final false makes the
    // call return instead of unwinding the stack.
    emscripten_set_main_loop_arg([](void* page) { static_cast<Page*>(page)->frame(); }, this, 0,
                                 false);
}

void Page::frame() {
    const auto now = sdl::FramePacer::Clock::now();
    pass_events_on();
    Device& device = *device_;
    if (device.input->is_suspended()) return;
    // Neither the time hidden nor the time before the first frame counts for the game.
    if (std::exchange(device.was_suspended, false)) {
        device.pacer = sdl::FramePacer(now);
        device.last_start = now;
        return;
    }
    // Measured from the start the pacer gave the last frame. With a frame time of 16.7 ms, a call
    // 8.3 ms after it is skipped and one at 13 ms runs.
    if (now < device.last_start + frame_time - early_enough) return;
    const sdl::FramePacer::Frame next = device.pacer.next(now);
    device.last_start = next.start;
    const auto update_start = sdl::FramePacer::Clock::now();
    device.application->advance(next.elapsed);
    const auto draw_start = sdl::FramePacer::Clock::now();
    const DrawList& picture = device.application->paint();
    device.input->show(picture.shown);
    present(picture);
    const auto end = sdl::FramePacer::Clock::now();
    // The count goes on when old times are dropped: after 601 frames it says 601, while the times
    // are those of frames 2 to 601.
    if (frames_.size() == frames_kept) frames_.pop_front();
    FrameTimes times{
        Duration(draw_start - update_start).count(), Duration(end - draw_start).count(), {}};
    if (take_parts_) {
        // Zeroed for each frame, so a part that the callback leaves alone reads 0 rather than its
        // last value.
        parts_.assign(part_names_.size(), 0);
        take_parts_(parts_);
        const auto is_shown = [](double part) { return part >= part_shown; };
        if (std::any_of(parts_.begin(), parts_.end(), is_shown)) times.parts = parts_;
    }
    frames_.push_back(std::move(times));
    ++frame_count_;
}

void Page::record_parts(std::vector<std::string> names, TakeParts take) {
    part_names_ = std::move(names);
    take_parts_ = std::move(take);
}

std::string Page::frames() const {
    std::string text = "{\"count\":" + std::to_string(frame_count_) + ",\"parts\":[";
    for (const std::string& name : part_names_) {
        // The last character tells whether an element came before: an opening bracket means none,
        // so no comma.
        if (text.back() != '[') text += ',';
        text += '"' + name + '"';
    }
    text += "],\"frames\":[";
    const auto milliseconds = [](double value) {
        return std::to_string(std::round(value * 100) / 100);
    };
    for (const FrameTimes& times : frames_) {
        if (text.back() == ']') text += ',';
        text += '[' + milliseconds(times.update) + ',' + milliseconds(times.draw);
        for (const double part : times.parts) text += ',' + milliseconds(part);
        text += ']';
    }
    return text + "]}";
}

void Page::pass_events_on() {
    Device& device = *device_;
    // Until `run` there is nobody to hear the events, so they stay in SDL's queue.
    if (!device.input) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        device.input->handle(event, window_size(device.context.window()));
        // Looked at after each event, so that being hidden and shown again within one batch still
        // restarts the pacer.
        if (device.input->is_suspended()) device.was_suspended = true;
    }
    // A suspended game has no frames to run: the browser is not asked for them meanwhile.
    if (device.input->is_suspended() != device.is_loop_paused) {
        device.is_loop_paused = device.input->is_suspended();
        if (device.is_loop_paused) {
            emscripten_pause_main_loop();
        } else {
            emscripten_resume_main_loop();
        }
    }
}

void Page::present(const DrawList& picture) {
    device_->context.make_current();
    ScreenSize pixels;
    // Asked anew for each picture, so a change of the canvas's size shows in the next one.
    SDL_GL_GetDrawableSize(device_->context.window(), &pixels.width, &pixels.height);
    device_->painter.draw_to_window(picture, pixels);
}

Bitmap Page::capture(const DrawList& picture) {
    device_->context.make_current();
    return device_->painter.capture(picture);
}

void Page::upload(Texture& texture) {
    device_->context.make_current();
    device_->painter.upload(texture);
}

// Needs the input that `run` creates. If a 640 by 480 screen is shown at 160, 0 and 960 by 720
// large, its point 320, 240 lies at 640, 360.
std::array<double, 2> Page::canvas_point(double x, double y) const {
    const ScreenSize window = window_size(device_->context.window());
    const sdl::Viewport view = device_->input->viewport(window);
    return {view.x + x * view.width / screen_.width, view.y + y * view.height / screen_.height};
}

}  // namespace dovrana::web
