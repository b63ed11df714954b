/*
 * Times one update of an animated patient, one creation with its destruction, and one read of the
 * boy's skeleton from its files. The first two get their child from the same helper, outside the
 * timed loop or inside it.
 */
#include "clinic/patient.hpp"
#include "harness/harness.hpp"

#include <benchmark/benchmark.h>

namespace dovrana {
namespace {

// The disease with the most layers.
Patient& add_patient(Harness& game) {
    return create_patient(game.engine.stage.root, game.context, 0.95f,
                          {.disease = Disease::pollen_allergy});
}

void patient_update(benchmark::State& state) {
    Harness game({.scene = ""});
    Patient& patient = add_patient(game);
    patient.popup_active = true;
    patient.set_follow_eyes(true);
    patient.eyes_target = game.engine.stage.root.new_group();
    patient.setAnimation("winning_1", true);
    // The argument is in milliseconds, so 16 steps by 0.016 seconds and 600'000 by 600 seconds in
    // a single update.
    const auto dt = static_cast<float>(state.range(0)) / 1000;
    for (auto _ : state) patient.update(dt);
}
BENCHMARK(patient_update)->ArgName("ms")->Arg(16)->Arg(600'000)->Unit(benchmark::kMicrosecond);

void patient_create(benchmark::State& state) {
    Harness game({.scene = ""});
    add_patient(game);
    for (auto _ : state) {
        add_patient(game).destroy();
        game.engine.settle();
    }
}
BENCHMARK(patient_create)->Unit(benchmark::kMicrosecond);

void patient_first_read(benchmark::State& state) {
    const Harness game({.scene = ""});
    for (auto _ : state) {
        // Made anew each time, so that nothing an earlier pass loaded into it is reused.
        SkeletonFiles files(game.engine.platform.files);
        benchmark::DoNotOptimize(files.load("images/reception/characters_mesh/boy.json",
                                            "images/reception/characters_mesh/boy.atlas"));
    }
}
BENCHMARK(patient_first_read)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovrana
