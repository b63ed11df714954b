/*
 * Moves properties of a node towards their goals. start() notes a pointer to each property, its
 * present value and its goal, and puts the tween's number in the node's claim for it. advance()
 * writes a property only while that claim still holds its number, so a newer tween takes over
 * single properties while the older one runs on, moves the rest and still completes.
 */
#include "engine/tweens.hpp"

#include "engine/leaf.hpp"

namespace dovrana {

struct Tweens::Tween : Task {
    struct Track {
        float* value;
        const std::uint32_t* claim;
        float from, to;
    };

    std::uint32_t number = 0;
    std::vector<Track> tracks;
    Duration start{};
    Duration time{};
    std::uint64_t first_frame = 0;
    Easing curve = easing::linear;
    Callback completion;
};

TweenHandle TweenHandle::then(Callback completion) const {
    if (const auto task = lock()) {
        // The cast relies on the handle coming from Tweens::start(), which makes nothing but
        // Tweens. A second call replaces the first completion.
        static_cast<Tweens::Tween&>(*task).completion = std::move(completion);
    }
    return *this;
}

Tweens::Tweens(Clock& clock, Supervisor& supervisor) : clock_(clock), supervisor_(supervisor) {}

Tweens::~Tweens() = default;

TweenHandle Tweens::start(Owner& owner, Node& target, const TweenGoal& goal, Duration time,
                          Easing curve) {
    if (!owner.alive() || !target.alive()) return {};

    const auto tween = std::make_shared<Tween>();
    tween->number = ++last_number_;
    tween->start = clock_.cue();
    tween->time = at_least_zero(time);
    tween->first_frame = clock_.frame();
    tween->curve = curve;

    std::size_t property = 0;
    const auto track = [&](float& value, std::optional<float> to) {
        // The index moves on even for a property without a goal, so each keeps its own slot: x has
        // 0, alpha 5, height 7. Otherwise a tween of alpha alone would claim the slot of x.
        std::uint32_t& claim = target.tween_claims_.at(property++);
        if (!to) return;
        claim = tween->number;
        tween->tracks.push_back({&value, &claim, value, *to});
    };
    track(target.x, goal.x);
    track(target.y, goal.y);
    // An axis given by itself wins: a scale of 2 with a scale_x of 3 gives 3 across and 2 down.
    track(target.scale_x, goal.scale_x ? goal.scale_x : goal.scale);
    track(target.scale_y, goal.scale_y ? goal.scale_y : goal.scale);
    track(target.rotation, goal.rotation);
    track(target.alpha, goal.alpha);
    if (auto* leaf = dynamic_cast<Leaf*>(&target)) {
        track(leaf->width, goal.width);
        track(leaf->height, goal.height);
    }

    tweens_.add(tween);
    owner.adopt(tween);
    // The tracks point into the target, so the tween has to end with it, whoever the owner is.
    target.adopt(tween);
    return TweenHandle(tween);
}

void Tweens::update() {
    tweens_.for_each([this](Tween& tween) { advance(tween); });
}

std::size_t Tweens::count() const {
    return tweens_.running().size();
}

void Tweens::advance(Tween& tween) {
    if (tween.first_frame == clock_.frame()) return;
    if (tween.paused) {
        // Start moves along with the clock, so a paused tween goes on from where it stood.
        tween.start += clock_.step();
        return;
    }

    const Duration due = tween.start + tween.time;
    const bool arrived = clock_.has_reached(due);
    // Arrival is tested first, which spares a tween of no duration the division by zero once its
    // start is reached. On arrival the goal itself is written, whatever the curve or rounding
    // would give.
    const float way =
        arrived ? 1 : tween.curve(static_cast<float>((clock_.now() - tween.start) / tween.time));
    for (const Tween::Track& track : tween.tracks) {
        if (*track.claim != tween.number) continue;
        *track.value = arrived ? track.to : track.from + (track.to - track.from) * way;
    }
    if (!arrived) return;

    // Ended before the completion runs, so the callback finds this tween already finished.
    tween.end();
    if (!tween.completion) return;
    clock_.continuing_from(due, [&] { supervisor_.guard("a tween", tween.completion); });
}

}  // namespace dovrana
