/*
 * Feeds made-up SDL events, window sizes and clock times to the window code and compares what
 * comes out. Input passes through WindowInput into a Recorder, whose log of short lines is the
 * result, with window pixels turned into screen units by the letterbox scale. Window itself runs
 * on SDL's offscreen driver, and FramePacer on a simulated clock.
 */
#include "platform/desktop/window.hpp"

#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/gl/context.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/window_input.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace dovrana::desktop {
namespace {

using testing::ElementsAre;

struct Recorder : Application {
    void on_finger(const FingerEvent& event) override {
        // Indexed by the enum's value, so the order of the names must follow the enum. Coordinates
        // lose their fraction: 50.5 is logged as 50.
        constexpr const char* phases[] = {"began ", "moved ", "ended ", "cancelled "};
        log.push_back(phases[static_cast<int>(event.phase)] + std::to_string(int(event.x)) + "," +
                      std::to_string(int(event.y)));
    }
    void on_key(const KeyEvent& event) override {
        log.push_back(event.key + (event.phase == KeyPhase::down ? " down" : " up"));
    }
    void on_app_event(AppEvent event) override {
        constexpr const char* names[] = {"start", "suspend", "resume", "exit"};
        log.emplace_back(names[static_cast<int>(event)]);
    }
    void advance(Duration) override {
        log.emplace_back("advance");
        // Ends Window::run after a single frame; the window has to catch the signal, or it would
        // end the test program.
        std::raise(SIGTERM);
    }
    const DrawList& paint() override { return picture; }

    std::vector<std::string> log;
    DrawList picture{100, 200};
};

// The mouse argument is the device the event came from; SDL_TOUCH_MOUSEID marks a click that SDL
// made out of a touch.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

// SDL gives touch positions as fractions of the window, so 0.5 is the middle whatever the size.
SDL_Event touch(Uint32 type, float x, float y, SDL_TouchID device = 1) {
    return {.tfinger = {.type = type, .touchId = device, .fingerId = 7, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event window(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

/// In a window that doubles the screen and leaves margins of 100 at its sides, unless the
/// screen shows only a part of itself.
std::vector<std::string> log_of(std::initializer_list<SDL_Event> events, PixelRect shown = {}) {
    const sdl::gl::Video video(sdl::gl::Video::Driver::offscreen);
    Recorder recorder;
    sdl::WindowInput input(recorder, {100, 200});
    input.show(shown);
    for (const SDL_Event& event : events) input.handle(event, {400, 400});
    return recorder.log;
}

TEST(Letterbox, FitsTheShownPartOfTheScreenToTheWindow) {
    // The scale is the largest at which the shown part fits, and the viewport is where the whole
    // screen then lies. For the turned phone it is min(400 / 100, 200 / 160) = 1.25: the screen
    // becomes 125 x 250, x is (400 - 125) / 2 rounded to 138, and y is -20 * 1.25 = -25. A window
    // without size still gets a viewport of 1 x 1.
    const struct {
        ScreenSize screen;
        PixelRect shown;
        ScreenSize window;
        sdl::Viewport expected;
    } cases[] = {
        {{100, 200}, {}, {400, 400}, {100, 0, 200, 400}},
        {{100, 200}, {0, 0, 100, 200}, {400, 400}, {100, 0, 200, 400}},
        // A tall phone turned: the bars above and below what is shown fall outside the window.
        {{100, 200}, {0, 20, 100, 160}, {400, 200}, {138, -25, 125, 250}},
        // Laid out sideways, then turned upright: the sides fall outside.
        {{200, 100}, {50, 0, 100, 100}, {100, 200}, {-50, 50, 200, 100}},
        {{100, 200}, {}, {0, 0}, {0, 0, 1, 1}},
    };
    for (const auto& [screen, shown, window, expected] : cases) {
        EXPECT_EQ(sdl::letterbox(screen, window, shown), expected)
            << window.width << "x" << window.height;
    }
}

TEST(WindowInput, TheLeftButtonIsAFingerOnTheScreen) {
    // A press at x = 50 lies in the left margin and begins nothing, so its release is silent too.
    // The press at 120,40 becomes (120 - 100) / 2 = 10 and 40 / 2 = 20. Once begun, a touch may
    // leave the screen but is held to its edge: x = 390 would be 145 and becomes 100.
    EXPECT_THAT(log_of({motion(150, 10), button(SDL_MOUSEBUTTONDOWN, 150, 10, SDL_BUTTON_RIGHT),
                        button(SDL_MOUSEBUTTONDOWN, 50, 10), button(SDL_MOUSEBUTTONUP, 150, 10),
                        button(SDL_MOUSEBUTTONDOWN, 120, 40), motion(390, 60),
                        button(SDL_MOUSEBUTTONUP, 200, 400), motion(150, 10)}),
                ElementsAre("began 10,20", "moved 100,30", "ended 50,200"));
}

TEST(WindowInput, ARealTouchComesOnce) {
    // SDL can report one touch as a click too, and one click as a touch. Both doubles are dropped,
    // which leaves only the events of the real touch device.
    EXPECT_THAT(log_of({button(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                        touch(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                        touch(SDL_FINGERDOWN, 0.5f, 0.25f), touch(SDL_FINGERUP, 0.25f, 0.25f)}),
                ElementsAre("began 50,50", "ended 0,50"));
}

TEST(WindowInput, AFingerFindsWhatTheScreenShowsWhereverItLies) {
    // Only the middle of the screen, 100 x 100, is shown: scaled by 4 to fill the window.
    EXPECT_THAT(log_of({button(SDL_MOUSEBUTTONDOWN, 200, 200), button(SDL_MOUSEBUTTONUP, 0, 0),
                        button(SDL_MOUSEBUTTONDOWN, 200, 2)},
                       {0, 50, 100, 100}),
                ElementsAre("began 50,100", "ended 0,50", "began 50,50"));
}

TEST(WindowInput, KeysAreNamedAndDoNotRepeat) {
    EXPECT_THAT(log_of({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                        key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_SPACE)}),
                ElementsAre("back down", "back up", "space down"));
}

TEST(WindowInput, LeavingTheWindowCancelsTheTouch) {
    // A touch is cancelled at its last place, and its later release is ignored. Minimizing cancels
    // before it suspends. Restored and shown together make one resume, and being shown without
    // having been suspended makes none.
    EXPECT_THAT(log_of({window(SDL_WINDOWEVENT_SHOWN), button(SDL_MOUSEBUTTONDOWN, 120, 40),
                        window(SDL_WINDOWEVENT_FOCUS_LOST), button(SDL_MOUSEBUTTONUP, 120, 40),
                        button(SDL_MOUSEBUTTONDOWN, 140, 40), window(SDL_WINDOWEVENT_MINIMIZED),
                        window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_SHOWN)}),
                ElementsAre("began 10,20", "cancelled 10,20", "began 20,20", "cancelled 20,20",
                            "suspend", "resume"));
}

TEST(Window, DrawsOnceOpenAndRunsUntilASignalEndsIt) {
    // Has to be set before open(), which starts the video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Recorder recorder;
    Window window("Test", {100, 200});
    EXPECT_THROW(window.present({}), std::logic_error);
    EXPECT_THROW(window.run(recorder), std::logic_error);
    window.open();
    window.run(recorder);
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_THAT(recorder.log, ElementsAre("start", "advance", "exit"));
}

TEST(FramePacer, TellsSteadyTimeThatKeepsToTheClock) {
    struct Case {
        double even_ms, odd_ms;  // from a frame's start until the next is asked for
        double told_ms;
    };
    const double steady = frame_time.count();
    // The first two cases average 3.5 and 14.5 ms of work and must still be told the steady time,
    // even though 21 ms is a long frame. At 20 ms throughout, the true 20 is told instead.
    for (const auto [even_ms, odd_ms, told_ms] :
         {Case{2, 5, steady}, {21, 8, steady}, {16.683, 16.683, steady}, {20, 20, 20}}) {
        sdl::FramePacer::Time now;
        sdl::FramePacer pacer(now);
        constexpr int frames = 2000;
        for (int i = 0; i < frames; ++i) {
            const auto frame = pacer.next(now);
            // Plays the caller's part: wait for the frame's start unless it has passed, then work
            // for the case's time.
            now = std::max(now, frame.start) + Duration(i % 2 ? odd_ms : even_ms);
            // The first five frames may settle and are not judged.
            if (i < 5) continue;
            ASSERT_NEAR(frame.elapsed.count(), told_ms, 1e-6) << even_ms;
        }
        // The simulated clock starts at zero, so its reading over 2000 frames is the real average,
        // which has to agree with the time told.
        EXPECT_NEAR(now.time_since_epoch().count() / frames, told_ms, 0.1) << even_ms;
    }
}

}  // namespace
}  // namespace dovrana::desktop
