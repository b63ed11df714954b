#pragma once

#include "clinic/patient.hpp"
#include "harness/harness.hpp"

#include <gmock/gmock.h>

namespace dovrana {

/// An empty game to put patients in. The parameter is the body: "boy" or "girl".
class PatientFixture : public testing::TestWithParam<std::string>, public Harness {
public:
    static constexpr Vec2 feet{160, 420};

    PatientFixture() : Harness({.scene = "", .host = {.screen = {320, 480}}}) {}

    /// At the size it has in a treatment room.
    Patient& add_patient(Disease disease = Disease::none) {
        const PatientLook look{.rig = GetParam() + ".json",
                               .atlas = GetParam() + ".atlas",
                               .additional = GetParam() == "boy" ? "watch" : "bracelet",
                               .disease = disease};
        Patient& patient = create_patient(engine.stage.root, context, 0.95f, look);
        patient.move_to(feet);
        return patient;
    }

    /// The pieces of a skin that the patient wears.
    static std::vector<Sighting> pieces(const Patient& patient, std::string_view skin) {
        std::vector<Sighting> sightings;
        patient.look(1, sightings);
        std::erase_if(sightings, [&](const Sighting& piece) { return piece.skin != skin; });
        return sightings;
    }
};

}  // namespace dovrana
