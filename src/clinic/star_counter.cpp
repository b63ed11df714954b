/*
 * Shows the wallet's count and animates stars coming in and going out. `add_coins` credits the
 * wallet, pops up one star and hands it to `fly`, which moves it to the counter with a particle
 * trail and only then refreshes the text; `take_coins` does it all at once with a burst. The
 * particle engine is shared with the rest of the scene, so emitters are looked up by name at each
 * use, not stored.
 */
#include "clinic/star_counter.hpp"

namespace dovrana {
namespace {

constexpr std::string_view trail_emitter = "LC_E_Stars";
constexpr std::string_view payment_emitter = "LC_E_Stars_take";

std::string picture(std::string_view name) {
    return "images/star_counter/" + std::string(name);
}

ParticleType trail_type() {
    return {.imagePath = {picture("star_particle_1.png")},
            .imageWidth = 5,
            .imageHeight = 5,
            .velocityStart = 10,
            .velocityVariation = 1,
            .velocityChange = -0.75f,
            .directionVariation = 40,
            .weight = 0.5f,
            .autoOrientation = true,
            .fadeInSpeed = 1.5f,
            .fadeOutSpeed = -3,
            .fadeOutDelay = 180ms,
            .scaleStart = 0.01f,
            .scaleVariation = 0.75f,
            .scaleMax = 4,
            .scaleInSpeed = 2.25f,
            .scaleOutDelay = 600ms,
            .emissionShape = ParticleType::disc,
            .emissionRadius = 20,
            .blendMode = Blend::add};
}

ParticleType payment_type() {
    return {.imagePath = {picture("star_win.png")},
            .imageWidth = 25,
            .imageHeight = 25,
            .velocityStart = 200,
            .velocityVariation = 25,
            .directionVariation = 90,
            .weight = 0.5f,
            .useEmitterRotation = true,
            .rotationVariation = 360,
            .rotationChange = 360,
            .fadeInSpeed = 1,
            .fadeOutSpeed = -1,
            .fadeOutDelay = 750ms,
            .scaleStart = 0.5f,
            .scaleVariation = 0.25f,
            .scaleInSpeed = 0.25f,
            .emissionShape = ParticleType::disc,
            .emissionRadius = 10,
            .lifeTime = 1500ms};
}

}  // namespace

StarCounter::StarCounter(Group& parent, Clinic& clinic, bool no_particles)
    : GameObject(parent, clinic.context),
      wallet_(clinic.lib_coins),
      counter_(*add_group("counter")) {
    counter_.move_to({visible_area().right - 70, utils().calcY(50)});
    collect_ = counter_.position() + Vec2{13, 0};
    counter_.new_image(picture("star_couter_reception.png"), {218, 45}).scale_x = 0.5f;
    counter_.new_image(picture("star.png"), {25, 25}, {-30, 0});
    coins_ = counter_.new_text("", count_style, {10, -1});

    // Clearing has to come first, or it would wipe out the emitters that are defined next. With
    // `no_particles` they are left for `emitter` to define on first use.
    clear_particles();
    wallet_.load();
    if (!no_particles) define_particles();
    update();
}

void StarCounter::update() {
    coins_->set_text(std::to_string(wallet_.get_coins()));
}

// `n` changes the credit but not the picture: ten coins still send a single star.
Duration StarCounter::add_coins(int n, const StarFlight& flight) {
    context().debug_log("LIB_COINS", "Add " + std::to_string(n) + " coins");
    wallet_.give_coins(n);
    destroy_item("star");

    Group& group = flight.group ? *flight.group : *this;
    Image& star =
        items.keep("star", group.new_image(picture("star_win.png"), {60, 60}, flight.from));
    star.set_scale(0.01f);
    // The callback takes `flight` by value, since the caller's may be a temporary that is gone
    // when the bounce ends.
    ui_effects().bounce(star, {.times = {bounce_times::snappy.begin(), bounce_times::snappy.end()},
                               .scales = flight.gift ? std::vector{0.8f, 0.8f, 0.75f, 0.65f, 0.7f}
                                                     : std::vector{2.2f, 1.9f, 2.1f, 1.95f, 2.0f},
                               .chain = {.callback = [this, &star, flight] { fly(star, flight); },
                                         .name = "transition"}});
    return flight.collect_time + 800ms;
}

void StarCounter::fly(Image& star, const StarFlight& flight) {
    // Turns the landing place into the group's coordinates: with `collect_.x` at 400 and an offset
    // of 100, the star heads for 300.
    const Vec2 goal = collect_ - flight.offset;
    star.tween(main_transition, star, {.x = goal.x, .y = goal.y, .scale = 0.5f, .rotation = 720},
               flight.collect_time)
        .then([this, callback = flight.callback] {
            destroy_item("star");
            update();
            if (callback) callback();
            sounds().play_sound("get_star");
            // The callback may have cleared the particles, and a missing trail needs no stopping,
            // so this does not go through `emitter`, which would define it again.
            if (Emitter* trail = engine().particles.find_emitter(trail_emitter)) trail->stop();
        });

    Emitter& trail = emitter(trail_emitter);
    if (flight.group) flight.group->insert(trail);
    trail.follow(&star);
    if (flight.gift) {
        // Looked up again when the delay is over, because the particles may have been cleared in
        // those 50ms.
        after("gift", 50ms, [this] { emitter(trail_emitter).start(); });
    } else {
        trail.start();
    }
}

// The wallet stops at zero and nothing is refused here: taking 5 from 3 leaves 0. Checking that
// the player can pay is up to the caller.
void StarCounter::take_coins(int n) {
    wallet_.take_coins(n);
    update();
    Emitter& burst = emitter(payment_emitter);
    burst.move_to(collect_);
    burst.start();
    sounds().play_sound("pay_stars");
}

void StarCounter::update_effect() {
    ui_effects().bounce(*this, {.times = {bounce_times::snappy.begin(), bounce_times::snappy.end()},
                                .scales_x = {1.2f, 0.9f, 1.1f, 0.95f, 1},
                                .scales_y = {1, 1, 1, 1, 1},
                                .chain = {.name = "transition"}});
}

void StarCounter::show(bool flag) {
    cancel_transition();
    // Equal values mean that a change is needed: `show(true)` on a shown counter compares true
    // with false and returns.
    if (flag != is_hidden_) return;
    is_hidden_ = !flag;
    // Every scene places its counter at the origin.
    tween(main_transition, *this, {.x = flag ? 0 : x - bounds_in_parent().width()}, 500ms);
}

void StarCounter::on_destroy() {
    clear_particles();
}

void StarCounter::clear_particles() {
    engine().particles.clean_up();
    engine().particles.start_auto_update();
}

// Types come before emitters, because `attach` refers to them by name.
void StarCounter::define_particles() {
    Particles& particles = engine().particles;
    particles.create_type("LC_P_Star", trail_type());
    particles.create_type("LC_P_Star_take", payment_type());
    particles.create_emitter(trail_emitter, {.rotation = 180}).attach("LC_P_Star", 200, 500ms);
    particles.create_emitter(payment_emitter, {.rotation = 110})
        .attach("LC_P_Star_take", 7.5f, 400ms);
}

/// Any part of the scene may have cleared the particle engine since the last use.
Emitter& StarCounter::emitter(std::string_view name) {
    // Both emitters are defined together. The reference holds until the next clearing, so it
    // should not be stored.
    if (!engine().particles.find_emitter(name)) define_particles();
    return *engine().particles.find_emitter(name);
}

}  // namespace dovrana
