#pragma once

#include <string>

namespace dovrana {

class Random;

enum class Disease { none, bee_allergy, peanut_allergy, pollen_allergy, seasick };

/// One child's appearance. Every text names a file or a skin of the patient's art.
struct PatientLook {
    std::string rig = "boy.json";
    std::string atlas = "boy.atlas";
    std::string bottom = "bottom_1";
    std::string hair = "hair_1";
    std::string pupil = "pupil_1";
    std::string top = "top_1";
    std::string additional = "watch";
    Disease disease = Disease::none;

    bool operator==(const PatientLook&) const = default;
    bool is_boy() const { return atlas == "boy.atlas"; }
};

/// A boy or a girl in any outfit, without a disease.
PatientLook random_look(Random& random);

/// The prefix followed by a number from 1 to `count`, as skins and animations are named.
std::string random_variant(Random& random, const std::string& prefix, int count);

}  // namespace dovrana
