/*
 * Weighs the engine's work per frame with Google Benchmark, once against a bare renderer that
 * draws the same picture and once on its own under a load of tweens and particles. Both benchmarks
 * build a simulation over a temporary folder, into which the reference's pictures are written as
 * PNG files before any image is placed. The comparison first checks that both sides draw nearly
 * the same picture, then sums their times separately. The second benchmark times updates alone,
 * without painting.
 */
#include "engine/image.hpp"
#include "harness/simulation.hpp"
#include "reference.hpp"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>

namespace dovrana {
namespace {

/// A simulation whose resources are the pictures of the bare reference.
class Studio : desktop::TemporaryFolder, public Simulation {
public:
    // The folder is the first base, so it exists when its path is passed on here, and the
    // deployment file is in it before the simulation's constructor runs. The pictures follow in
    // the body, since encoding them needs the simulation's codecs.
    Studio() : Simulation({.resources = with_deployment(path())}) {
        for (int i = 0; i < BareReference::layer_count; ++i) {
            store("layer" + std::to_string(i), BareReference::layer(i));
        }
        store("sprite", BareReference::sprite());
    }

    Image& place(const std::string& name, BareReference::Position corner) {
        auto& image = engine.stage.root.add<Image>(name + ".png");
        image.anchor = {};
        image.move_to(engine.screen.to_content({corner.x, corner.y}));
        return image;
    }

private:
    static std::filesystem::path with_deployment(const std::filesystem::path& folder) {
        std::filesystem::copy(baked_resources() / "deployment.json", folder);
        return folder;
    }

    void store(const std::string& name, const BareReference::Image& image) {
        Bitmap bitmap(image.width, image.height);
        std::memcpy(static_cast<void*>(bitmap.pixels.data()), image.rgba.data(), image.rgba.size());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before an image can ask for it.
        std::ofstream(path() / (name + "-hd.png"), std::ios::binary)
            << machine.codecs.encode_image(bitmap, ImageFormat::png).value();
    }
};

Duration time_of(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

bool look_alike(const Bitmap& ours, const BareReference::Image& theirs) {
    constexpr int rounding = 8;
    const auto bytes = std::as_bytes(std::span(ours.pixels));
    // Pictures of different sizes in bytes compare unequal. Otherwise each channel may differ by
    // up to 8: 100 against 108 passes, 100 against 109 does not.
    return std::equal(
        bytes.begin(), bytes.end(), theirs.rgba.begin(), theirs.rgba.end(),
        [](std::byte a, std::uint8_t b) { return std::abs(static_cast<int>(a) - b) <= rounding; });
}

/// The two take turns, so that whatever else the machine is doing slows both alike.
void frame_against_reference(benchmark::State& state) {
    BareReference reference;
    Studio studio;
    for (int i = 0; i < BareReference::layer_count; ++i) {
        studio.place("layer" + std::to_string(i), {0, 0});
    }
    for (int i = 0; i < BareReference::sprite_count; ++i) {
        studio.place("sprite", BareReference::sprite_position(i));
    }
    // The frame must be drawn before it is read back; this also keeps both sides' first drawing
    // out of the timed loop.
    reference.draw_frame();
    if (!look_alike(studio.engine.capture(), reference.read_frame())) {
        return state.SkipWithError("the engine draws another picture than the reference");
    }

    Duration bare{}, ours{};
    for (auto _ : state) {
        bare += time_of([&] { reference.draw_frame(); });
        ours += time_of([&] {
            studio.engine.advance(frame_time);
            studio.renderer.present(studio.engine.paint());
        });
    }
    // The sums are divided by the iterations: 240 ms over 120 frames shows as 2. The ratio below
    // is of the whole sums and needs no such division.
    state.counters["reference_ms"] = {bare.count(), benchmark::Counter::kAvgIterations};
    state.counters["engine_ms"] = {ours.count(), benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(frame_against_reference)->Iterations(120)->Unit(benchmark::kMillisecond);

// Each finished tween starts the next with a new goal and length, so the load never runs out. The
// callback holds the node by reference, so the node must outlive its tweens.
void wander(Node& node) {
    Random& random = node.engine().random;
    const TweenGoal goal{
        .x = random.real(0, 320), .y = random.real(0, 480), .alpha = random.real()};
    node.tween(node, goal, Duration(random.between(300, 1500)), easing::in_out_sine).then([&node] {
        wander(node);
    });
}

void update_tweens_and_particles(benchmark::State& state) {
    Studio studio;
    for (int i = 0; i < 1000; ++i) wander(studio.place("sprite", {0, 0}));

    Particles& particles = studio.engine.particles;
    particles.create_type("spark", {.imagePath = {"sprite.png"},
                                    .velocityStart = 80,
                                    .directionVariation = 360,
                                    .weight = 0.01f,
                                    .lifeTime = 2s});
    Emitter& emitter = particles.create_emitter("fountain", {.position = {160, 240}, .loop = true});
    emitter.attach("spark", 250, 1s);
    emitter.start();
    particles.start_auto_update();
    // Longer than a spark's two seconds and the longest tween, so sparks are already expiring and
    // tweens restarting when timing begins.
    studio.wait(3s);

    for (auto _ : state) studio.engine.advance(frame_time);
    state.counters["tweens"] = static_cast<double>(studio.engine.tweens.count());
    state.counters["particles"] = static_cast<double>(particles.count());
}
BENCHMARK(update_tweens_and_particles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovrana
