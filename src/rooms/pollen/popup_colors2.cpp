/*
 * Runs the spray puzzle: it draws a recipe, shows it as an equation and fills the bottle with one
 * band of colour per poured tube. A tube's release leads through a bounce to pour(), on to
 * fillBottle() when the drop lands, and to succeed() once the recipe is complete. Three flags
 * steer this: touchable_ admits touches, pouring_ allows one falling drop at a time, and
 * can_close_ holds the puzzle open from the touch of a tube until its band has risen.
 */
#include "rooms/pollen/popup_colors2.hpp"

namespace dovrana {
namespace {

constexpr MixingSpec spec{.frame = {.folder = "spray_lab_shapes",
                                    .panel = "pop_up_spray_lab_shapes.png",
                                    .panel_size = {324, 425},
                                    .dim_time = 800ms,
                                    .clicks_on_press = true},
                          .bottle_y = 150,
                          .puff_y = 70,
                          .undo_clicks = true,
                          .holder_size = {239, 69},
                          .plus_size = {25, 25},
                          .equation_y = -170,
                          .plus_y = -172,
                          .pair_spread = 40};

struct Tube {
    Size size;
    Vec2 place;
    Size tipped_size;
    Size shape_size;  // in the recipe
    float tipped_x = 30;
    float drop_y = 70;
};

// Ingredient n stands at index n - 1. Only the fifth tube replaces the two defaults, with 22 and
// 75.
constexpr std::array<Tube, 6> tubes{{
    {{61, 57}, {-60, -107}, {64, 47}, {45, 60}},
    {{41, 57}, {0, -107}, {62, 37}, {33, 58}},
    {{56, 57}, {60, -107}, {60, 45}, {45, 60}},
    {{75, 57}, {-60, -12}, {64, 56}, {45, 58}},
    {{50, 38}, {0, -2}, {42, 34}, {33, 38}, 22, 75},
    {{59, 56}, {60, -11}, {60, 43}, {35, 58}},
}};

/// Two ingredients, or in two cases out of five three.
std::set<int> draw_recipe(Random& random) {
    std::set<int> recipe;
    // The limit is drawn anew on each pass. With two ingredients inside, half the passes stop; of
    // the others, two thirds add a third ingredient and one third hit a duplicate, which the set
    // ignores. So the chance p of three is 1/3 + p/6, which makes 2/5.
    while (std::ssize(recipe) < random.between(2, 3))
        recipe.insert(random.between(1, tubes.size()));
    return recipe;
}

std::string puff_name(int ingredient) {
    return "c" + std::to_string(ingredient);
}

}  // namespace

SprayPopup::SprayPopup(Group& parent, Room& room,
                       std::function<void(const std::vector<int>&)> solved)
    : MixingPuzzle(parent, room, spec),
      solved_(std::move(solved)),
      recipe_(draw_recipe(random())) {}

void SprayPopup::hide_btn() {
    end_stars();
    // A tube under the finger must still hear it lift: only its pour lets the puzzle close again.
    Node* const held = engine().stage.focus();
    Puzzle::hide_btn();
    if (held) held->take_focus();
}

void SprayPopup::on_opened() {
    std::vector<Term> terms;
    terms.reserve(recipe_.size());
    // The set is sorted, so the equation lists the ingredients by rising number.
    for (const int ingredient : recipe_) {
        terms.push_back(
            {std::to_string(ingredient) + "_no_shadow.png", tubes.at(ingredient - 1).shape_size});
    }
    reveal(terms);
    back_.new_image(picture("shelves.png"), {237, 130}, {0, -25});
    for (int ingredient = 1; ingredient <= std::ssize(tubes); ++ingredient) add_tube(ingredient);
}

void SprayPopup::add_tube(int ingredient) {
    const Tube& tube = tubes.at(ingredient - 1);
    define_puff(puff_name(ingredient), "cloud_" + std::to_string(ingredient) + ".png", {40, 36});
    Image& image = middle_.new_image(picture(numbered("eprovet", ingredient) + "_01.png"),
                                     tube.size, tube.place);

    const auto bounced = [this, ingredient, &tube] {
        // Asked only after the bounce, because another tube may have begun to pour or the puzzle
        // may have been completed meanwhile.
        if (pouring_ || !touchable_) return;
        pour(ingredient);
        puff(puff_name(ingredient), front_, tube.place + Vec2{-5, -40});
    };
    on_grab(image, {.accept = [this] { return touchable_; },
                    .began = [this](const Touch&) { can_close_ = false; },
                    .released =
                        [this, &image, bounced](const Touch&) {
                            ui_effects().house_bounce(image, bounce_times::slow,
                                                      {.callback = bounced});
                        }});
}

void SprayPopup::pour(int ingredient) {
    const Tube& tube = tubes.at(ingredient - 1);
    pouring_ = true;
    sounds().play_sound("pollen_spray_ingrediant");
    Image& tipped = front_.new_image(picture(numbered("eprovet", ingredient) + "_02.png"),
                                     tube.tipped_size, {200, 70});
    Image& drop = bottle_middle_.new_image(picture("drop_" + std::to_string(ingredient) + ".png"),
                                           {15, 25}, {0, tube.drop_y});
    drop.set_scale(speck);

    // Frees pouring_ as soon as the drop is in, so the next tube can pour while this band still
    // rises. If the puzzle is closing by then, nothing is filled.
    const auto land = [this, ingredient, &tipped, &drop] {
        drop.destroy();
        tipped.destroy();
        pouring_ = false;
        if (!is_closing()) fillBottle(ingredient);
    };
    tween(tipped, {.x = tube.tipped_x}, 400ms).then([this, &drop, land] {
        tween(drop, {.y = 75, .scale = 1}, 400ms, easing::in_sine).then([this, &drop, land] {
            sounds().play_sound("lotion_drip");
            // The band of an earlier tube, or an emptied bottle, may have allowed closing since
            // this tube was touched.
            can_close_ = false;
            tween(drop, {.y = 160}, 200ms, easing::in_sine).then(land);
        });
    });
}

void SprayPopup::fillBottle(int ingredient) {
    // A tube of the recipe counts once; pouring it a second time is a mistake.
    const bool right =
        recipe_.contains(ingredient) &&
        std::find(colors_inside_.begin(), colors_inside_.end(), ingredient) == colors_inside_.end();
    if (!right) mistake();

    const Color color = ingredient_colors.at(ingredient - 1);
    // Each band gets an equal share of full_level. With three ingredients that is a third, and the
    // second band starts one third up.
    const float band = full_level / static_cast<float>(recipe_.size());
    const float level = band * static_cast<float>(colors_inside_.size());
    colors_inside_.push_back(ingredient);
    const bool complete = right && colors_inside_.size() == recipe_.size();
    // Shuts the tubes at once, not after the fill, or another colour could follow the last one.
    if (complete) touchable_ = false;

    show_surface(color);
    move_surface(level + band);
    tween(add_liquid(level, color), {.height = band}, fill_time, easing::out_sine)
        .then([this, complete] {
            can_close_ = !complete;
            if (complete && !is_closing()) succeed();
        });
}

void SprayPopup::succeed() {
    cheer();
    is_solved_ = true;
    // The vector lives only for this call, so the receiver must copy what it wants to keep.
    solved_({recipe_.begin(), recipe_.end()});
    // can_close_ has been false since the last pour, and hide() would return without effect if it
    // were not set first.
    after("hide", 900ms, [this] {
        can_close_ = true;
        hide();
    });
}

void SprayPopup::empty_bottle() {
    liquids_.clear();
    // Must go together with the liquids, since the next band's height is counted from this list.
    colors_inside_.clear();
    surface_.visible = false;
    move_surface(0, 0ms);
    can_close_ = true;  // the band that would have allowed it again may have gone just now
}

void SprayPopup::hide() {
    // can_close_ comes first, so that no fade is begun while a pour holds the puzzle open.
    if (!can_close_ || !fade_out()) return;
    touchable_ = false;
    engine().particles.clean_up();
}

}  // namespace dovrana
