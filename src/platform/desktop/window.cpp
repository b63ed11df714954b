#include "platform/desktop/window.hpp"

#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/gl/context.hpp"
#include "platform/sdl/gl/painter.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_surface.hpp"
#include "platform/sdl/window_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>

namespace dovrana::desktop {
namespace {

constexpr int desktop_percent = 90;  // leaves room for the title bar
constexpr int smallest_side = 120;
constexpr int slowest_synced_hertz = 59;

/// A signal that another thread takes does not wake the wait for events.
constexpr int signal_check_ms = 500;

ScreenSize first_size(ScreenSize screen) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
    const sdl::Viewport view =
        sdl::letterbox(screen, {std::min(screen.width, desktop.w * desktop_percent / 100),
                                std::min(screen.height, desktop.h * desktop_percent / 100)});
    return {view.width, view.height};
}

/// Waiting for a slow display would hold the game under 60 frames a second.
void choose_vsync(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    const bool is_slow = mode.refresh_rate != 0 && mode.refresh_rate < slowest_synced_hertz;
    SDL_GL_SetSwapInterval(is_slow ? 0 : 1);
}

void pass_events_on(SDL_Window* window, sdl::WindowInput& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT &&
            event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            choose_vsync(window);
        }
        ScreenSize size;
        SDL_GetWindowSize(window, &size.width, &size.height);
        input.handle(event, size);
    }
}

}  // namespace

struct Window::Device {
    sdl::gl::Video video{sdl::gl::Video::Driver::display};
    std::optional<sdl::gl::Context> context;
    std::optional<sdl::gl::Painter> painter;

    /// Once the window is open.
    sdl::gl::Context& open_context() {
        if (!context || !painter) throw std::logic_error("the window is not open yet");
        return *context;
    }
};

Window::Window(const std::string& title, ScreenSize screen) : title_(title), screen_(screen) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    device_ = std::make_unique<Device>();
}

Window::~Window() = default;

void Window::open() {
    device_->context.emplace(device_->video, title_.c_str(), first_size(screen_));
    device_->painter.emplace();
    // Those of pictures, plain and tinted, and of plain colours, which every scene draws with:
    // built while the game starts up, not in its first frame. Software GL takes long over the
    // first program it builds.
    device_->painter->prepare(
        {{.textured = true}, {.textured = true, .colored = true}, {.colored = true}});
    SDL_SetWindowMinimumSize(device_->context->window(), smallest_side, smallest_side);
    SDL_StopTextInput();
}

void Window::set_icon(const Bitmap& icon) {
    if (const sdl::Surface surface = sdl::to_surface(icon)) {
        SDL_SetWindowIcon(device_->open_context().window(), surface.get());
    }
}

void Window::run(Application& application) {
    const sdl::gl::Context& context = device_->open_context();
    application.on_app_event(AppEvent::start);
    SDL_Window* window = context.window();
    SDL_ShowWindow(window);
    context.make_current();
    choose_vsync(window);

    sdl::WindowInput input(application, screen_);
    // The first frame is due at once, and lasts a frame as every other.
    sdl::FramePacer pacer(sdl::FramePacer::Clock::now() - frame_time);
    while (true) {
        const sdl::FramePacer::Frame frame = pacer.next(sdl::FramePacer::Clock::now());
        std::this_thread::sleep_until(frame.start);
        pass_events_on(window, input);
        while (input.is_suspended() && !input.is_closed()) {
            SDL_WaitEventTimeout(nullptr, signal_check_ms);
            pass_events_on(window, input);
            pacer = sdl::FramePacer(sdl::FramePacer::Clock::now());
        }
        if (input.is_closed()) break;
        application.advance(frame.elapsed);
        const DrawList& picture = application.paint();
        input.show(picture.shown);
        present(picture);
    }
    application.on_app_event(AppEvent::exit);
}

void Window::present(const DrawList& picture) {
    const sdl::gl::Context& context = device_->open_context();
    context.make_current();
    ScreenSize pixels;
    SDL_GL_GetDrawableSize(context.window(), &pixels.width, &pixels.height);
    device_->painter->draw_to_window(picture, pixels);
    SDL_GL_SwapWindow(context.window());
}

Bitmap Window::capture(const DrawList& picture) {
    device_->open_context().make_current();
    return device_->painter->capture(picture);
}

}  // namespace dovrana::desktop
