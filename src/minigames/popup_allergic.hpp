#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

/// The rows of the chart, from the top. The reception numbers its doors otherwise.
enum class AllergyRow { peanuts = 1, bee, seafood, pollen };

/// Ends a minigame: marks the chart's rows one by one, ticks the patient's allergy, and offers the
/// way to its treatment room. Its origin is its middle.
class AllergyCard : public GameObject {
public:
    AllergyCard(Group& parent, Context& context, AllergyRow allergyID = AllergyRow::peanuts);

private:
    void draw_check_signs();
    void mark_next_row();
    void show_button(std::string_view image, Size size, float button_x, std::string_view scene,
                     std::function<void(Node&)> grown);

    AllergyRow allergicTo_;
    int rows_marked_ = 0;
};

}  // namespace dovrana
