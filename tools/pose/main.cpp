// Draws patients into a PNG file with the game's own renderer, for whoever works on their art.

#include "clinic/patient.hpp"
#include "clinic/patient_thorns.hpp"
#include "harness/harness.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace dovrana {
namespace {

constexpr Size cell{220, 410};
constexpr float room_scale = 0.95f;

/// A grid of patients that fills the screen of a game of its own.
class ContactSheet {
public:
    // The size of a cell is cut to whole pixels before it is multiplied. At zoom 0.5, a cell is
    // 110 by 205 pixels, so 12 columns and 2 rows make a screen of 1320 by 410.
    ContactSheet(int columns, int rows, float zoom, std::uint64_t seed)
        : game_({.scene = "",
                 .host = {.seed = seed,
                          .screen = {static_cast<int>(cell.width * zoom) * columns,
                                     static_cast<int>(cell.height * zoom) * rows}}}),
          page_(game_.engine.stage.root.new_group()),
          columns_(columns) {
        const Rect area = game_.engine.screen.area();
        page_.move_to({area.left, area.top});
        // Makes the columns span the screen's width, so patients can be placed in units of `cell`
        // whatever the zoom.
        page_.set_scale(area.width() / (cell.width * static_cast<float>(columns)));
        page_.new_rect({1e5f, 1e5f}, Color::rgb(214, 236, 240));
    }

    PatientLook look(Disease disease = Disease::none) {
        // Draws on the game's seeded chance, so the same seed gives the same children only while
        // the calls come in the same order.
        PatientLook look = random_look(game_.engine.random);
        look.disease = disease;
        return look;
    }

    Patient& add(const PatientLook& look, const std::string& caption = "") {
        const auto [row, column] = std::div(count_++, columns_);
        // The origin is the middle of the cell, 26 units above its bottom, and the caption sits in
        // that strip. With 8 columns, the tenth patient has `count_` 9, so row 1 and column 1, and
        // stands at 330, 794.
        Group& place = page_.new_group({cell.width * (static_cast<float>(column) + 0.5f),
                                        cell.height * static_cast<float>(row + 1) - 26});
        Patient& patient = create_patient(place, game_.context, room_scale, look);
        place.new_text(caption, {.size = 20, .color = colors::black}, {0, 13});
        return patient;
    }

    bool save(const std::string& file) { return game_.shot(file); }

private:
    // Declared before `page_`, which refers to a group on this game's stage.
    Harness game_;
    Group& page_;
    int columns_;
    int count_ = 0;
};

void pose(Patient& patient, const std::string& animation, float part) {
    patient.setAnimation(animation);
    // The duration is read after the animation is set, so it is the new one's. A `part` of 0.5 in
    // an animation of 2 seconds moves it on by 1 second.
    patient.update(patient.getCurrent()->duration * part);
}

void add_crowd(ContactSheet& sheet, int count) {
    for (int i = 0; i < count; ++i) {
        pose(sheet.add(sheet.look()), i % 2 == 0 ? "idle_sad_2" : "idle_happy_2", 0);
    }
}

void add_disease(ContactSheet& sheet, Disease disease, const std::string& ointment = "") {
    // Drawn once for all three cells, so the same child is seen with the marks in full, at half
    // and gone.
    const PatientLook look = sheet.look(disease);
    for (const float alpha : {1.0f, 0.5f, 0.0f}) {
        Patient& patient = sheet.add(look);
        if (!ointment.empty()) patient.addSkin(ointment);
        // Every mark is faded whatever the disease, so no table of which belongs to which is
        // needed. The loop deduces one type for the list, so a setter added here must have the
        // same signature as the others.
        for (const auto fade :
             {&Patient::set_pollen_stain_alpha, &Patient::setStainAlpha, &Patient::setFoodAlpha,
              &Patient::setRedEyeAlpha, &Patient::set_seasick_rash_alpha,
              &Patient::set_pollen_rash_alpha, &Patient::setSickAlpha}) {
            (patient.*fade)(alpha);
        }
        for (const ThornPlace& place : thorn_places) {
            patient.skeleton.set_temp_alpha(place.skin, place.thorn, alpha);
            patient.skeleton.set_temp_alpha(place.wound_skin(), place.wound, alpha);
        }
        pose(patient, "idle_sad_2", 0);
    }
}

// Fills the grid that `main` sizes for it: 4 diseases, 2 creams and 2 balms at 3 cells each take
// 24 cells, which is 12 columns by 2 rows. Another entry here needs more room there.
void add_diseases(ContactSheet& sheet) {
    using enum Disease;
    for (const Disease disease : {bee_allergy, peanut_allergy, pollen_allergy, seasick}) {
        add_disease(sheet, disease);
    }
    for (const auto* cream : {"cream_1", "cream_2"}) add_disease(sheet, pollen_allergy, cream);
    for (const auto* balm : {"balm_1", "balm_2"}) add_disease(sheet, seasick, balm);
}

void add_strip(ContactSheet& sheet, const std::string& animation, int frames) {
    const PatientLook look = sheet.look();
    for (int i = 0; i < frames; ++i) {
        // Each picture is taken from the middle of its share of the animation: 4 frames fall at
        // 0.125, 0.375, 0.625 and 0.875 of it. The caption goes on the first alone.
        pose(sheet.add(look, i == 0 ? animation : ""), animation,
             (static_cast<float>(i) + 0.5f) / static_cast<float>(frames));
    }
}

}  // namespace
}  // namespace dovrana

int main(int argc, char** argv) try {
    using namespace dovrana;
    std::string file;
    std::vector<std::string> subjects;
    int frames = 8;
    float zoom = 1;
    std::uint64_t seed = 1;

    CLI::App app("Draw patients into a PNG file.", "dovrana-pose");
    app.add_option("file", file, "The picture to write")->required();
    app.add_option("subject", subjects, "crowd, diseases, or the names of animations")->required();
    app.add_option("--frames", frames, "In each animation's strip")->check(CLI::Range(1, 30));
    app.add_option("--zoom", zoom, "Pixels to the content unit")->check(CLI::Range(0.1, 4.0));
    app.add_option("--seed", seed, "Chooses the children");
    // Returns from `main` by itself on a bad command line or a call for help.
    CLI11_PARSE(app, argc, argv);

    // The first subject alone chooses the kind of sheet; words after `crowd` or `diseases` have no
    // effect.
    const bool crowd = subjects.front() == "crowd";
    const bool diseases = subjects.front() == "diseases";
    const int columns = crowd ? 8 : diseases ? 12 : frames;
    // One row for each animation and one column for each frame, so every strip starts at the left
    // edge.
    const int rows = crowd ? 3 : diseases ? 2 : static_cast<int>(subjects.size());
    ContactSheet sheet(columns, rows, zoom, seed);
    if (crowd) {
        add_crowd(sheet, columns * rows);
    } else if (diseases) {
        add_diseases(sheet);
    } else {
        for (const auto& animation : subjects) add_strip(sheet, animation, frames);
    }
    // No frame is run between posing and drawing, so the patients are drawn as `pose` left them.
    if (!sheet.save(file)) throw std::runtime_error("cannot write " + file);
} catch (const std::exception& error) {
    std::cerr << "dovrana-pose: " << error.what() << '\n';
    return 1;
}
