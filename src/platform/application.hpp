#pragma once

#include "platform/renderer.hpp"

#include <chrono>
#include <cstdint>
#include <string>

namespace dovrana {

using Duration = std::chrono::duration<double, std::milli>;

inline constexpr Duration frame_time{1000.0 / 60};

enum class TouchPhase { began, moved, ended, cancelled };

struct FingerEvent {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::began;
    float x = 0;  // screen pixels
    float y = 0;
};

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string key;  // "back", or the key's own name in lower case
    KeyPhase phase = KeyPhase::down;
};

enum class AppEvent { start, suspend, resume, exit };

/// What a host drives: it passes input on as it comes, advances once a frame, and draws at will.
class Application {
public:
    virtual ~Application() = default;

    virtual void on_finger(const FingerEvent& event) = 0;
    virtual void on_key(const KeyEvent& event) = 0;
    virtual void on_app_event(AppEvent event) = 0;

    virtual void advance(Duration elapsed) = 0;

    /// Valid until the next call.
    virtual const DrawList& paint() = 0;
};

}  // namespace dovrana
