#pragma once

#include "engine/group.hpp"
#include "engine/particle.hpp"

namespace dovrana {

struct EmitterOptions {
    Vec2 position;
    float rotation = 0;  // 0 emits straight up, 90 to the right
    bool marker_visible = false;
    bool loop = false;
};

/// A source of particles, made by `Particles::create_emitter`. They live in the coordinates of its
/// parent, so they stay behind when it moves on. They are drawn at its place in the drawing order,
/// with its alpha, and take no touches.
class Emitter : public Node {
public:
    Emitter(Group& parent, const EmitterOptions& options);

    bool marker_visible;  // an arrow that shows where it stands and points
    bool loop;

    /// Each emission waits `delay` and then gives `rate` particles a second for `duration`, the
    /// first at once: 10 a second for 100 ms is exactly one. An unknown type is passed over.
    void attach(std::string_view type_name, float rate, Duration duration, Duration delay = {});
    void set_rate(std::string_view type_name, float rate);

    /// Begins an emission afresh. With `one_shot` even a looping emitter gives only one.
    void start(bool one_shot = false);

    /// Ends the emission. The particles live on.
    void stop();
    bool is_active() const;

    /// Removes the live particles.
    void clear() { particles_.clear(); }

    /// Keeps to a node, wherever that is in the display list, for as long as it lives. Null lets
    /// go.
    void follow(Node* target, Vec2 offset = {});

    /// Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

    void paint(Painter& painter) const override;

protected:
    void draw(Painter& painter) const override;
    void on_destroy() override;

private:
    friend class Particles;

    /// One attached type.
    struct Stream {
        const ParticleType* type;
        float rate;
        Duration duration;
        Duration delay;
        bool active = false;
        Duration elapsed{};  // since the delay ended
        Duration next_birth{};
        float side = 0;                  // where in the fan of directions the last one went
        std::vector<std::string> paths;  // those of the type when `pictures` were loaded
        std::vector<Region> pictures;
    };

    void update(Duration step);
    void detach(const ParticleType& type);
    void carry_particles_over();
    void keep_to_target();
    void load_pictures(Stream& stream) const;
    void emit(Stream& stream, Duration step, Vec2 from);

    std::vector<Stream> streams_;
    std::vector<Particle> particles_;
    Handle<Group> home_;  // the parent in whose coordinates the particles are
    Handle<Node> target_;
    Vec2 target_offset_;
    bool one_shot_ = false;
};

}  // namespace dovrana
