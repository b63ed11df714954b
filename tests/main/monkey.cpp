#include "main/monkey.hpp"

namespace dovrana {
namespace {

constexpr int fingers = 3;

bool is_way_out(const Sighting& seen) {
    return seen.name.ends_with("/button_reception.png") || seen.name.ends_with("/home_button.png");
}

/// Hears of every frame while the monkey plays, and of none afterwards, also when a step throws.
class Listening {
public:
    Listening(Harness& game, Callback listener) : game_(game) {
        game_.after_frame = std::move(listener);
    }
    ~Listening() { game_.after_frame = {}; }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    Harness& game_;
};

}  // namespace

void LoopWatch::count(const Audio& audio, Duration step, bool touched, const Belongs& belongs) {
    // The files that are heard come in the order of their channels.
    const std::vector<std::string> heard = audio.playing();
    auto next = heard.begin();
    for (int channel = 1; channel <= Audio::channel_count; ++channel) {
        std::optional<Play>& play = plays_.at(channel - 1);
        if (!audio.is_active(channel)) {
            play.reset();
            continue;
        }
        // Paused, or everything is while the game is suspended: it only waits.
        if (!audio.is_playing(channel) || next == heard.end()) continue;
        const std::string& path = *next++;
        if (!play || play->path != path) play = Play{path};
        play->heard += step;
        if (!touched && !belongs(path)) play->stray += step;
    }
}

std::vector<std::string> LoopWatch::repeating(const Audio& audio) {
    std::vector<std::string> paths;
    for (const auto& play : plays_) {
        // The clock may pass a sound's end by a frame before its channel is free.
        if (play && play->heard > length_of(audio, play->path) + 2 * Clock::longest_step) {
            paths.push_back(play->path);
        }
    }
    return paths;
}

std::vector<std::string> LoopWatch::stray_for(Duration limit) const {
    std::vector<std::string> paths;
    for (const auto& play : plays_) {
        if (play && play->stray >= limit) paths.push_back(play->path);
    }
    return paths;
}

Duration LoopWatch::length_of(const Audio& audio, const std::string& path) {
    if (const auto known = lengths_.find(path); known != lengths_.end()) return known->second;
    const auto sound = audio.load(path);
    const Duration length = std::chrono::duration_cast<Duration>(
        sound ? sound->clip->length() : std::chrono::duration<double, std::milli>{});
    return lengths_[path] = length;
}

void Monkey::play(long count, bool stays) {
    stays_ = stays;
    loops_.clear();
    fingers_down_ = {0};  // as far as it knows, what came before may have left one down
    const Listening listening(game_, [this] { listen(); });
    if (!one_in(4)) {
        // Lets go of whatever was under way, and listens to what goes on. Else its next touch
        // comes while the game still waits for the end of the last.
        touch(TouchPhase::ended, aim());
        listen_closely([this] { return hears_a_stray(false); });
    }
    for (const long end = events_ + count; events_ < end && goes_on();) {
        act();
        // Between moves, so that they come at the same moments in every run of a seed.
        if (game_.engine.network.in_flight() > 0) game_.net();
        listen_closely([this] { return hears_a_stray(true); });
    }
    for (int finger = 0; finger < fingers; ++finger) touch(TouchPhase::ended, aim(), finger);
}

bool Monkey::belongs(const std::string& path) const {
    const std::string name = std::filesystem::path(path).stem();
    return std::any_of(ambience_.begin(), ambience_.end(), [&](const auto& scene_and_loops) {
        const auto& [scene, loops] = scene_and_loops;
        return (scene.empty() || scene == game_.scene()) && loops.contains(name);
    });
}

void Monkey::listen() {
    loops_.count(game_.engine.audio, game_.engine.clock.step(), !fingers_down_.empty(),
                 [this](const std::string& path) { return belongs(path); });
    const std::vector<std::string> strays = loops_.stray_for(longest_sound);
    if (!stuck_ && !strays.empty()) {
        stuck_ = std::filesystem::path(strays.front()).stem().string() + " in " + game_.scene();
    }
}

/// Whether, with every finger off, something plays (or repeats) that does not belong to the scene.
bool Monkey::hears_a_stray(bool repeating) {
    if (!fingers_down_.empty()) return false;
    const std::vector<std::string> heard =
        repeating ? loops_.repeating(game_.engine.audio) : game_.engine.audio.playing();
    return std::any_of(heard.begin(), heard.end(),
                       [this](const std::string& path) { return !belongs(path); });
}

/// Keeps still while it hears that, but no longer than any single sound lasts.
void Monkey::listen_closely(const std::function<bool()>& hears) {
    for (Duration rest{}; rest < longest_sound && goes_on() && hears(); rest += 100ms) {
        game_.frame(100ms);
    }
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    static constexpr Habit habits[] = {
        {34, &Monkey::tap},         {22, &Monkey::drag},       {6, &Monkey::rub},
        {6, &Monkey::mash},         {7, &Monkey::stray_touch}, {3, &Monkey::press_back},
        {5, &Monkey::answer_alert}, {3, &Monkey::suspend},     {6, &Monkey::long_frame},
        {2, &Monkey::jump_clock},   {6, &Monkey::idle}};
    int lot = random_.between(1, 100);
    for (const auto& [weight, action] : habits) {
        lot -= weight;
        if (lot <= 0) return (this->*action)();
    }
}

void Monkey::tap() {
    const Vec2 place = aim();
    touch(TouchPhase::began, place);
    if (one_in(10)) interrupt();
    release(place);
}

void Monkey::drag() {
    Vec2 place = aim();
    touch(TouchPhase::began, place);
    for (int legs = random_.between(1, 3); legs > 0; --legs) {
        const Vec2 from = std::exchange(place, aim());
        move(from, place);
        if (one_in(4)) interrupt();
    }
    release(place);
}

void Monkey::rub() {
    const Vec2 start = aim();
    const Vec2 spot = aim();
    touch(TouchPhase::began, start);
    move(start, spot);
    for (int strokes = random_.between(5, 40); strokes > 0; --strokes) {
        touch(TouchPhase::moved, spot + Vec2{random_.real(-40, 40), random_.real(-40, 40)});
    }
    release(spot);
}

void Monkey::mash() {
    const Vec2 places[] = {aim(), aim()};
    const bool by_turns = random_.coin();
    for (int taps = random_.between(3, 12); taps > 0; --taps) {
        const Vec2 place = places[by_turns ? taps % 2 : 0];
        touch(TouchPhase::began, place);
        touch(TouchPhase::ended, place);
    }
}

/// Any phase of any finger, whether or not that is down.
void Monkey::stray_touch() {
    const auto phase = static_cast<TouchPhase>(random_.between(0, 3));
    const int finger = random_.between(0, fingers - 1);
    touch(phase, aim(), finger);
    if (finger == 0 || phase != TouchPhase::began) return;
    // For as long as it is down, it keeps the first finger from playing.
    tap();
    touch(TouchPhase::ended, aim(), finger);
}

void Monkey::press_back() {
    if (stays_) return;
    for (int presses = one_in(3) ? 3 : 1; presses > 0; --presses, ++events_) game_.back();
}

void Monkey::answer_alert() {
    if (!game_.engine.alerts.open()) return;
    game_.engine.alerts.answer(random_.between(Alerts::dismissed, 3));
    ++events_;
}

void Monkey::suspend() {
    game_.suspend();
    if (one_in(3)) stray_touch();
    game_.resume(random_.coin() ? 2s : 30h);
    ++events_;
}

void Monkey::long_frame() {
    static constexpr Duration lengths[] = {0ms, 1ms, 99ms, 250ms, 5s, 1h};
    game_.frame(random_.pick(lengths));
    ++events_;
}

void Monkey::jump_clock() {
    static constexpr Duration jumps[] = {1min, 25h, 24h * 8, 24h * 400};
    const Duration jump = random_.pick(jumps);
    game_.system.pass(random_.coin() ? jump : -jump);
    ++events_;
}

void Monkey::idle() {
    // Now and then for long enough to bring the idle prompts.
    for (int left = random_.between(1, one_in(15) ? 130 : 15); left > 0; --left) game_.frame(100ms);
    game_.engine.paint();
}

void Monkey::interrupt() {
    static constexpr void (Monkey::*interruptions[])() = {&Monkey::stray_touch, &Monkey::press_back,
                                                          &Monkey::suspend, &Monkey::long_frame,
                                                          &Monkey::idle};
    (this->*random_.pick(interruptions))();
}

void Monkey::touch(TouchPhase phase, Vec2 place, int finger) {
    // No host reports a touch from beyond the screen's edge.
    const Screen& screen = game_.engine.screen;
    const Rect glass = screen.area().grown(-0.01f);
    const Vec2 pixel = screen.to_pixels()(Vec2{std::clamp(place.x, glass.left, glass.right),
                                               std::clamp(place.y, glass.top, glass.bottom)});
    game_.engine.on_finger({finger, phase, pixel.x, pixel.y});
    if (phase == TouchPhase::began) fingers_down_.insert(finger);
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) fingers_down_.erase(finger);
    ++events_;
    // Several events may come within one frame.
    if (random_.coin()) game_.frame(one_in(3) ? 50ms : frame_time);
}

void Monkey::release(Vec2 place) {
    touch(one_in(8) ? TouchPhase::cancelled : TouchPhase::ended, place);
}

void Monkey::move(Vec2 from, Vec2 to) {
    const int steps = random_.between(1, 5);
    for (int step = 1; step <= steps; ++step) {
        touch(TouchPhase::moved,
              mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

/// Mostly at something that is shown, else anywhere on the screen or at its edge.
Vec2 Monkey::aim() {
    const Stage& stage = game_.engine.stage;
    std::vector<Sighting> shown;
    (game_.engine.alerts.open() ? stage.overlay : stage.root).look(1, shown);
    for (const Sighting& seen : shown) {
        if (seen.kind == Sighting::Kind::image || seen.kind == Sighting::Kind::text) {
            seen_.insert(seen.name);
        }
    }
    // The patient's many pieces would draw nearly every touch.
    if (!one_in(3)) {
        std::erase_if(shown, [](auto& seen) { return seen.kind == Sighting::Kind::attachment; });
    }

    const Rect screen = game_.engine.screen.area();
    const auto is_shunned = [&](Vec2 place) {
        return stays_ && std::any_of(shown.begin(), shown.end(), [&](const Sighting& seen) {
                   return is_way_out(seen) && seen.bounds.contains(place);
               });
    };
    for (;;) {
        const Vec2 share{random_.real(-0.1f, 1.1f), random_.real(-0.1f, 1.1f)};
        const Rect& area = shown.empty() || one_in(5) ? screen : random_.pick(shown).bounds;
        const Vec2 place = random_.coin() ? area.center() : area.point(share.x, share.y);
        if (!is_shunned(place)) return place;
    }
}

}  // namespace dovrana
