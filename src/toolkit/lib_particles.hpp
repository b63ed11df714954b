#pragma once

#include "engine/emitter.hpp"

namespace dovrana {

class Context;
struct StarPreset;

struct StarOptions {
    bool destroy = false;  // deletes the effect, and nothing else is done
    bool stop = false;
    bool play = false;  // does not restart an emission that is under way
    bool one_shot = false;
    std::optional<float> x, y;
    Group* group = nullptr;

    /// Changes the particle type, for this burst and every later one until the effect is deleted.
    std::function<void(ParticleType&)> properties;
    Node* target = nullptr;  // to follow
    Vec2 target_offset;

    // For `stars` only.
    std::optional<float> r;
    float emission_rate = 30;
    bool loop = false;
};

/// Three star effects, each one named emitter that is made when it is first needed. Each operation
/// gives that emitter, or null after `destroy`.
class StarEffects {
public:
    explicit StarEffects(Context& context) : context_(context) {}

    /// The short burst that rewards a step.
    Emitter* stars(const StarOptions& options = {});

    /// A looping trail. Without a `target` it keeps the one it has.
    Emitter* progress_stars(const StarOptions& options = {});

    /// A slow shimmer over the screen. It takes no `properties` and no `target`.
    Emitter* winning_stars(const StarOptions& options = {});

    // The two uses of `stars` in the game.
    void small_burst(Group& group, Vec2 place);
    void big_burst(Group& group, Vec2 place, float velocityVariation = 20);

private:
    Emitter* prepare(const StarPreset& preset, const StarOptions& options);

    Context& context_;
};

}  // namespace dovrana
