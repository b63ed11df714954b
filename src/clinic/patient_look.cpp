/*
 * Draws a child's outfit at random, with number ranges that must match the art:
 * random_variant(random, "pupil_", 4) gives pupil_1 to pupil_4.
 */
#include "clinic/patient_look.hpp"

#include "engine/random.hpp"

namespace dovrana {

PatientLook random_look(Random& random) {
    // One toss settles rig, atlas and wristwear together, since a boy's atlas on the girl's rig
    // would not fit.
    const bool boy = random.coin();
    const char* const on_wrist = boy ? "watch" : "bracelet";
    return {.rig = boy ? "boy.json" : "girl.json",
            .atlas = boy ? "boy.atlas" : "girl.atlas",
            .bottom = random_variant(random, "bottom_", 6),
            .hair = random_variant(random, "hair_", 6),
            .pupil = random_variant(random, "pupil_", 4),
            .top = random_variant(random, "top_", 6),
            .additional = random.coin() ? on_wrist : "glasses"};
}

std::string random_variant(Random& random, const std::string& prefix, int count) {
    return prefix + std::to_string(random.between(1, count));
}

}  // namespace dovrana
