#include "main/monkey.hpp"

namespace dovrana {
namespace {

constexpr int fingers = 3;

bool is_way_out(const Sighting& seen) {
    return seen.name.ends_with("/button_reception.png") || seen.name.ends_with("/home_button.png");
}

}  // namespace

void Monkey::play(long count, bool stays) {
    stays_ = stays;
    for (const long end = events_ + count; events_ < end && game_.system.errors.empty();) act();
    for (int finger = 0; finger < fingers; ++finger) touch(TouchPhase::ended, aim(), finger);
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
        if ((lot -= weight) <= 0) return (this->*action)();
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
    // The patient's many pieces would draw nearly every touch.
    if (!one_in(3)) {
        std::erase_if(shown, [](auto& seen) { return seen.kind == Sighting::Kind::attachment; });
    }

    const Rect screen = game_.engine.screen.area();
    const auto is_shunned = [&](Vec2 place) {
        return stays_ && std::ranges::any_of(shown, [&](const Sighting& seen) {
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
