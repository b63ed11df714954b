/*
 * Turns SDL's events into the touches, key presses and suspend or resume notices that the
 * application hears. Mouse and touchscreen both end in `send`, which maps a window position to the
 * screen and checks it against `fingers_down_`, the list of touches under way. Losing the focus or
 * changing suspension empties that list through `cancel_touches`. A request to close only sets a
 * flag for the owner to read.
 */
#include "platform/sdl/window_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace dovrana::sdl {
namespace {

constexpr std::int64_t mouse_finger = -1;

// Escape and the system's back key share one name. Other names are lowered in ASCII only, so "Left
// Shift" becomes "left shift".
std::string name_of(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name;
}

TouchPhase phase_of(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN: return TouchPhase::began;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP: return TouchPhase::ended;
        default: return TouchPhase::moved;
    }
}

}  // namespace

void WindowInput::handle(const SDL_Event& event, ScreenSize window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: handle_mouse(event, window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handle_touch(event, window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle_key(event); break;
        case SDL_WINDOWEVENT: handle_window(event); break;
        case SDL_QUIT: closed_ = true; break;
        default: break;
    }
}

void WindowInput::handle_mouse(const SDL_Event& event, ScreenSize window) {
    const auto send_from = [&](const auto& mouse) {
        if (mouse.which == SDL_TOUCH_MOUSEID) return;  // SDL's echo of a real touch
        send({mouse_finger, phase_of(event), static_cast<float>(mouse.x),
              static_cast<float>(mouse.y)},
             window);
    };
    // Motion is passed on whatever button is held, as `send` drops it unless a left press has
    // begun a touch.
    if (event.type == SDL_MOUSEMOTION) {
        send_from(event.motion);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        send_from(event.button);
    }
}

void WindowInput::handle_touch(const SDL_Event& event, ScreenSize window) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's echo of the mouse
    // The comparison takes in both indirect kinds, absolute and relative, whose fingers point at
    // no place in the window.
    const bool is_trackpad =
        SDL_GetTouchDeviceType(touch.touchId) >= SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE;
    if (is_trackpad) return;
    // SDL gives a finger's place as a fraction of the window: 0.5 across a width of 800 becomes
    // 400, in the mouse's units.
    send({touch.fingerId, phase_of(event), touch.x * window.width, touch.y * window.height},
         window);
}

void WindowInput::handle_key(const SDL_Event& event) {
    if (event.key.repeat) return;
    application_.on_key(
        {name_of(event.key.keysym.sym), event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up});
}

void WindowInput::handle_window(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: cancel_touches(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: set_suspended(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: set_suspended(false); break;
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        default: break;
    }
}

void WindowInput::send(FingerEvent in_window, ScreenSize window) {
    const Viewport view = viewport(window);
    // With a view 640 wide starting at 100 and a screen 320 wide, 420 in the window becomes (420 -
    // 100) * 320 / 640 = 160.
    const float x = (in_window.x - view.x) * screen_.width / view.width;
    const float y = (in_window.y - view.y) * screen_.height / view.height;
    // As on a phone, a finger neither begins beside the screen nor drags anything off it.
    const FingerEvent event{in_window.finger, in_window.phase,
                            std::clamp<float>(x, 0, screen_.width),
                            std::clamp<float>(y, 0, screen_.height)};

    const auto down =
        std::find_if(fingers_down_.begin(), fingers_down_.end(),
                     [&](const FingerEvent& each) { return each.finger == event.finger; });
    if (down == fingers_down_.end()) {
        // Clamping changes only a position off the screen, so a difference refuses the touch. Its
        // later moves and its end find no entry and are dropped here too.
        if (event.phase != TouchPhase::began || suspended_ || event.x != x || event.y != y) return;
        fingers_down_.push_back(event);
    } else if (event.phase == TouchPhase::moved) {
        *down = event;
    } else if (event.phase == TouchPhase::ended) {
        fingers_down_.erase(down);
    } else {
        // A second beginning of a finger already down is not passed on.
        return;
    }
    application_.on_finger(event);
}

void WindowInput::cancel_touches() {
    // The list is emptied first, so when these fingers are lifted later, `send` finds no entry and
    // reports no second end.
    for (FingerEvent event : std::exchange(fingers_down_, {})) {
        event.phase = TouchPhase::cancelled;
        application_.on_finger(event);
    }
}

void WindowInput::set_suspended(bool suspended) {
    // Minimizing may bring a hidden event as well; only the first one that changes the state goes
    // further.
    if (std::exchange(suspended_, suspended) == suspended) return;
    cancel_touches();
    application_.on_app_event(suspended ? AppEvent::suspend : AppEvent::resume);
}

}  // namespace dovrana::sdl
