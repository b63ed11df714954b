/*
 * Turns one line of text into one action on the game and one line of JSON. `answer` splits the
 * line with `Words`, `run` picks the harness call, and a `std::runtime_error` from either becomes
 * an `error` reply, so a bad command does not end the session. While drawing is on, the frames
 * that a command runs come back through the `after_frame` hook, which paints them and notes their
 * timings in `frames_` for that same reply. The hook holds a pointer to the driver, so the
 * destructor clears it.
 */
#include "drive/driver.hpp"

#include "main/look.hpp"

#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <cmath>
#include <iterator>
#include <sstream>

namespace dovrana {
namespace {

using Json = nlohmann::ordered_json;

/// A command's words, whose count and kinds are checked as they are taken.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        stream >> verb >> std::ws;
        std::getline(stream, rest);
        // With nothing but blanks left, `find_last_not_of` gives `npos`, and `npos + 1` wraps to
        // 0, so the whole string goes.
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
    }

    std::string verb;
    std::string rest;

    template <std::size_t count>
    std::array<double, count> numbers(double least = -limit) const {
        std::istringstream stream(rest);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.size() != count) {
            throw std::runtime_error(verb + " takes " + std::to_string(count) + " arguments");
        }
        std::array<double, count> result{};
        std::transform(words.begin(), words.end(), result.begin(),
                       [least](const std::string& word) {
                           const auto number = parse_number(word);
                           // `wait -1` is refused because its `least` is 0, while `resume -60`
                           // passes with the default of `-limit`.
                           if (number && *number >= least && *number <= limit) return *number;
                           throw std::runtime_error("bad number: " + word);
                       });
        return result;
    }

    Vec2 position() const {
        const auto [x, y] = numbers<2>();
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // Trailing words make this false, so `look now` ends as an unknown command.
    bool is(std::string_view bare_verb) const { return verb == bare_verb && rest.empty(); }

private:
    static constexpr double limit = 1e10;
};

}  // namespace

Driver::Driver(Harness& game) : game_(game) {
    game.after_frame = [this] { draw_frame(); };
}

Driver::~Driver() {
    game_.after_frame = {};
}

std::string Driver::answer(const std::string& line) {
    frames_ = Json::array();
    update_start_ = RealClock::now();
    Json reply;
    try {
        reply = run(line);
        // Tested after `run`, so the reply to `draw on` already has a `frames` list, though an
        // empty one, and the reply to `draw off` has none.
        if (drawing_) reply["frames"] = frames_;
    } catch (const std::runtime_error& error) {
        reply = {{"error", error.what()}};
    }
    // An error may quote input that is not valid UTF-8. The default handler would throw on it
    // here, outside the `try`; this one puts in a replacement character.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::run(const std::string& line) {
    const Words words(line);
    if (words.is("look")) return look();

    if (words.verb == "wait") {
        game_.wait(Duration(words.numbers<1>(0)[0]));
    } else if (words.verb == "down") {
        game_.down(words.position());
    } else if (words.verb == "move") {
        game_.move(words.position());
    } else if (words.verb == "up") {
        game_.up(words.position());
    } else if (words.is("cancel")) {
        game_.cancel();
    } else if (words.is("back")) {
        game_.back();
    } else if (words.verb == "alert") {
        const auto button = as_whole(words.numbers<1>()[0], 1, 99);
        if (!button || !game_.engine.alerts.answer(*button)) {
            throw std::runtime_error("no open alert has that button");
        }
        // The answer went straight to the alerts, not through a touch or key that runs a frame of
        // its own.
        game_.frame();
    } else if (words.is("suspend")) {
        game_.suspend();
    } else if (words.verb == "resume") {
        game_.resume(std::chrono::duration<double>(words.numbers<1>()[0]));
    } else if (words.is("net")) {
        game_.net();
    } else if (words.verb == "shot") {
        if (!game_.shot(words.rest)) throw std::runtime_error("cannot write " + words.rest);
    } else if (words.verb == "draw" && (words.rest == "on" || words.rest == "off")) {
        drawing_ = words.rest == "on";
    } else {
        throw std::runtime_error("unknown command: " + line);
    }
    return {{"ok", true}};
}

Json Driver::look() const {
    // Qualified, since a bare `look` would find this method itself.
    return dovrana::look(game_.engine, game_.context, game_.system.opened, game_.system.errors);
}

void Driver::draw_frame() {
    if (!drawing_) return;
    const auto draw_start = RealClock::now();
    game_.renderer.present(game_.engine.paint());
    const auto end = RealClock::now();
    frames_.push_back({rounded(Duration(draw_start - update_start_).count()),
                       rounded(Duration(end - draw_start).count())});
    // The next update is timed from the end of this drawing. After 3 ms of update and 2 ms of
    // drawing, the pair stands for 3 and 2, and the next count starts at 5.
    update_start_ = end;
}

}  // namespace dovrana
