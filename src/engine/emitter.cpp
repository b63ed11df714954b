/*
 * Gives birth to particles from the attached streams, then moves, draws and drops them. start()
 * arms the streams, and update() follows the target, advances the living particles and lets the
 * active streams emit. Particles lie in the parent's coordinates, not the emitter's, so a moving
 * emitter leaves a trail, and a change of parent means remapping them. stop() ends the births but
 * leaves the living particles to run out.
 */
#include "engine/emitter.hpp"

#include "engine/engine.hpp"

#include <cmath>

namespace dovrana {
namespace {

constexpr std::array<Vec2, 3> marker{{{0, -10}, {6, 6}, {-6, 6}}};

/// Steps of the golden ratio fill a fan evenly, where chance would leave a small burst lopsided.
float next_side(float side) {
    // The remainder lies between -0.5 and 0.5: a side of 0.3 becomes 1.918 and then -0.082.
    return std::remainder(side + std::numbers::phi_v<float>, 1.0f);
}

Duration birth_interval(float rate) {
    constexpr double slowest = 0.001;
    constexpr double fastest = 100'000;
    // A rate of 50 gives 20 ms. The clamp avoids a division by zero, and also an interval of zero,
    // with which the loop in emit() would not end.
    return Duration(1s) / std::clamp<double>(rate, slowest, fastest);
}

}  // namespace

Emitter::Emitter(Group& parent, const EmitterOptions& options)
    : Node(parent), marker_visible(options.marker_visible), loop(options.loop), home_(parent) {
    move_to(options.position);
    rotation = options.rotation;
}

void Emitter::attach(std::string_view type_name, float rate, Duration duration, Duration delay) {
    const ParticleType* type = engine().particles.find_type(type_name);
    if (!type || !alive()) return;
    std::erase_if(streams_, [&](const Stream& stream) { return stream.type == type; });
    load_pictures(streams_.emplace_back(Stream{type, rate, duration, delay}));
}

void Emitter::set_rate(std::string_view type_name, float rate) {
    const ParticleType* type = engine().particles.find_type(type_name);
    for (Stream& stream : streams_) {
        if (stream.type == type) stream.rate = rate;
    }
}

void Emitter::start(bool one_shot) {
    one_shot_ = one_shot;
    for (Stream& stream : streams_) {
        // A looping stream without a duration would keep emit() in its outer loop for ever.
        stream.active = stream.duration > Duration::zero();
        stream.side = engine().random.real();
        // A delay of 300 ms starts at -300 ms, and births wait until this passes 0.
        stream.elapsed = -stream.delay;
        stream.next_birth = {};
    }
    keep_to_target();
}

void Emitter::stop() {
    for (Stream& stream : streams_) stream.active = false;
}

bool Emitter::is_active() const {
    return std::any_of(streams_.begin(), streams_.end(),
                       [](const Stream& stream) { return stream.active; });
}

void Emitter::follow(Node* target, Vec2 offset) {
    target_ = target ? Handle<Node>(*target) : Handle<Node>();
    target_offset_ = offset;
    keep_to_target();
}

void Emitter::paint(Painter& painter) const {
    if (!visible || alpha < least_alpha || !parent()) return;
    {
        const Painter::Scope scope(painter, {}, alpha);
        const Transform to_content = parent()->content_transform();
        // All backings come first, so that none covers a neighbouring particle.
        for (const Particle& particle : particles_) particle.paint_backing(painter, to_content);
        for (const Particle& particle : particles_) particle.paint(painter, to_content);
    }
    if (marker_visible) Node::paint(painter);
}

void Emitter::draw(Painter& painter) const {
    painter.fill(marker, {colors::red});
}

void Emitter::on_destroy() {
    particles_.clear();
    streams_.clear();
}

void Emitter::update(Duration step) {
    if (home_.get() != parent()) carry_particles_over();
    // Taken before the target moves the emitter, so that emit() can spread births along the way
    // between both places.
    const Vec2 from = position();
    keep_to_target();

    // Must come before the births: emit() advances a new particle by its own age, and it would
    // otherwise age twice in this frame.
    for (Particle& particle : particles_) particle.advance(to_seconds(step));
    for (Stream& stream : streams_) {
        if (stream.active) emit(stream, step, from);
    }
    const Transform to_content = parent()->content_transform();
    const Rect screen = engine().screen.area();
    std::erase_if(particles_, [&](const Particle& one) { return one.spent(to_content, screen); });
}

void Emitter::detach(const ParticleType& type) {
    std::erase_if(particles_, [&](const Particle& particle) { return &particle.type() == &type; });
    std::erase_if(streams_, [&](const Stream& stream) { return stream.type == &type; });
}

void Emitter::carry_particles_over() {
    const auto from_content = parent()->content_transform().inverse();
    if (home_ && from_content) {
        // From the old parent's coordinates to the content's, and from there to the new parent's.
        // A parent that is gone, or a transform without an inverse, leaves nothing to map by.
        const Transform map = *from_content * home_->content_transform();
        for (Particle& particle : particles_) particle.remap(map);
    } else {
        clear();
    }
    home_ = *parent();
    keep_to_target();
}

void Emitter::keep_to_target() {
    if (target_ && parent()) move_to(parent()->to_local(target_->to_content()) + target_offset_);
}

void Emitter::load_pictures(Stream& stream) const {
    // Compares paths, not pictures, so a file that fails to load is not tried again on every
    // frame.
    if (stream.paths == stream.type->imagePath) return;
    stream.paths = stream.type->imagePath;
    stream.pictures.clear();
    for (const std::string& path : stream.paths) {
        if (const auto picture = engine().pictures.load(path)) {
            stream.pictures.push_back(picture->whole());
        }
    }
}

void Emitter::emit(Stream& stream, Duration step, Vec2 from) {
    load_pictures(stream);
    Random& random = engine().random;
    stream.elapsed += step;
    while (true) {
        // The tolerance leaves a birth due right at the end to the next cycle: 10 a second for 1 s
        // gives births at 0 to 900 ms, ten and not eleven.
        const Duration until = std::min(stream.elapsed, stream.duration) - Clock::tolerance;
        for (; stream.next_birth < until; stream.next_birth += birth_interval(stream.rate)) {
            if (stream.rate <= 0 || stream.pictures.empty()) continue;
            // Born between two frames, where the emitter then was: a fast trail has no clumps.
            const float age = to_seconds(stream.elapsed - stream.next_birth);
            // A particle 4 ms old in a step of 16 ms is born a quarter of the way back to `from`.
            // The max keeps the share at 1 for one older than the step.
            const Vec2 origin = mix(position(), from, age / std::max(age, to_seconds(step)));
            const Region& picture = random.pick(stream.pictures);
            stream.side = next_side(stream.side);
            particles_.emplace_back(*stream.type, picture, origin, rotation, stream.side, random)
                .advance(age);
        }
        if (stream.elapsed + Clock::tolerance < stream.duration) return;
        stream.active = loop && !one_shot_;
        if (!stream.active) return;
        // Keeps the excess: with a duration of 1000 ms and a delay of 200 ms, 1010 becomes -190. A
        // negative delay, which gives the first cycle a head start, is not applied again.
        stream.elapsed -= stream.duration + std::max(stream.delay, Duration::zero());
        stream.next_birth = {};
    }
}

}  // namespace dovrana
