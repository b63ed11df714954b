/*
 * Lets the player drip colours into a bottle until they make the mix of a randomly picked recipe.
 * The slider reports a bottle and its place, spawn_drop lets a drop fall if that is over the
 * middle, and judge decides when it lands. A wrong or repeated colour spoils the mix until undo
 * empties the bottle; the last right one hands the colour to solved_ and closes the window after a
 * pause. drops_ counts what has been poured and colors_in_bottle_ what was right, so they part at
 * a mistake.
 */
#include "rooms/peanut/popup_colors.hpp"

#include "rooms/peanut/slider.hpp"

namespace dovrana {
namespace {

constexpr MixingSpec spec{.frame = {.folder = "lotion_color_pop_up",
                                    .panel = "pop_up_lotion_color.png",
                                    .panel_size = {330, 430},
                                    .dim_time = 1500ms,
                                    .clicks_on_press = true,
                                    .closes_at_first_press = true},
                          .bottle_y = 110,
                          .puff_y = 40,
                          .holder_size = {255, 77},
                          .plus_size = {36, 32},
                          .equation_y = -150,
                          .plus_y = -150,
                          .pair_spread = 50};

/// Of the bottles 1 to 6.
constexpr std::array bottle_colors{Color::rgb(255, 0, 119), Color::rgb(255, 59, 10),
                                   Color::rgb(255, 226, 0), Color::rgb(0, 153, 255),
                                   Color::rgb(93, 43, 255), Color::rgb(255, 255, 255)};

struct Recipe {
    std::array<int, 3> slots;  // in the order of the equation; 0 where there is no third
    Color result;

    std::vector<int> ingredients() const {
        // Stops at the first 0, so {1, 5} gives two ingredients and {1, 5, 6} all three.
        return {slots.begin(), std::find(slots.begin(), slots.end(), 0)};
    }
};

/// Any two ingredients of a long recipe make a short one.
constexpr Recipe color_recipes[] = {
    {{1, 5}, Color::rgb(116, 0, 174)},      {{2, 3}, Color::rgb(255, 128, 10)},
    {{4, 3}, Color::rgb(121, 176, 0)},      {{1, 6}, Color::rgb(255, 163, 206)},
    {{2, 6}, Color::rgb(255, 129, 97)},     {{3, 6}, Color::rgb(255, 237, 99)},
    {{4, 6}, Color::rgb(102, 194, 255)},    {{5, 6}, Color::rgb(150, 117, 255)},
    {{1, 5, 6}, Color::rgb(181, 114, 214)}, {{2, 3, 6}, Color::rgb(255, 173, 97)},
    {{4, 3, 6}, Color::rgb(180, 219, 92)},
};

// The order of pouring doesn't matter, and recipes of another length don't match. Bottles 1 and 6
// give the pink of {1, 6}, though {1, 5, 6} holds them too. The set must not be empty.
Color mix_of(const std::set<int>& bottles) {
    for (const Recipe& recipe : color_recipes) {
        const std::vector<int> ingredients = recipe.ingredients();
        if (std::is_permutation(ingredients.begin(), ingredients.end(), bottles.begin(),
                                bottles.end())) {
            return recipe.result;
        }
    }
    // A single bottle matches no recipe and keeps its own colour. Bottles count from 1 and the
    // array from 0.
    return bottle_colors.at(*bottles.begin() - 1);
}

}  // namespace

ColorsPopup::ColorsPopup(Group& parent, Room& room, std::function<void(Color)> solved)
    : MixingPuzzle(parent, room, spec),
      solved_(std::move(solved)),
      ingredients_(random().pick(color_recipes).ingredients()),
      liquid_(add_liquid(0, colors::white)) {}

void ColorsPopup::on_opened() {
    std::vector<Term> terms;
    terms.reserve(ingredients_.size());
    for (const int color : ingredients_) {
        terms.push_back({numbered("color_drop_big", color) + ".png", {52, 50}});
    }
    reveal(terms);

    // A banner moves the carousel 20 down, a little less than the panel.
    const float row_y = center_y + (banner_shift(context()) > 0 ? 20 : 0);
    slider_ = add<Slider>(context(), Slider::Params{.size_x = 55,
                                                    .start_y = row_y,
                                                    .item_callback = [this](int color, float at) {
                                                        if (touchable_) spawn_drop(color, at);
                                                    }});
    // Undoes the window's own offset, so the slider can be placed in the screen's coordinates, as
    // row_y is.
    slider_->move_to(-position());
}

void ColorsPopup::spawn_drop(int color, float bottle_x) {
    const float offset = bottle_x - center_x;
    // The bottle must be less than 5 from the middle, and one drop has to land before the next may
    // fall. This keeps judge to one colour at a time.
    if (std::abs(offset) >= 5 || transitions["fall"].running()) return;
    Image& drop =
        bottle_middle_.new_image(picture(numbered("drop", color) + ".png"), {14, 25}, {offset, 20});
    sounds().play_sound("lotion_drip");
    tween("fall", drop, {.y = 130}, 300ms, easing::out_sine).then([this, &drop, color] {
        drop.destroy();
        // The window may have begun to close during the fall, and a full bottle takes no more.
        if (drops_ < std::ssize(ingredients_) && !is_closing()) judge(color);
    });
}

void ColorsPopup::judge(int color) {
    const bool belongs =
        std::find(ingredients_.begin(), ingredients_.end(), color) != ingredients_.end();
    // A foreign colour never enters the set, since the insertion is tried only for one that
    // belongs. A failed insertion means that the colour is in the bottle already.
    if (!belongs || !colors_in_bottle_.insert(color).second) {
        // A wrong first drop shows its own colour, and a wrong one on top of others turns the mix
        // black. drops_ is read here before fillBottle raises it.
        fillBottle(drops_ > 0 ? colors::black : bottle_colors.at(color - 1));
        return mistake();
    }

    const Color mixed = mix_of(colors_in_bottle_);
    fillBottle(mixed);
    if (colors_in_bottle_.size() < ingredients_.size()) return;
    cheer();
    // The result is handed over before the window starts to close, so the room has it during the
    // 500ms of applause.
    solved_(mixed);
    after("hideD", 500ms, [this] { hide(); });
}

void ColorsPopup::fillBottle(Color color) {
    // Every drop raises the liquid by an equal share, a wrong one too. With two ingredients the
    // levels are 35 and 70, with three about 23, 47 and 70.
    const float level =
        full_level * static_cast<float>(++drops_) / static_cast<float>(ingredients_.size());
    liquid_.color = color;
    tween(liquid_, {.height = level}, fill_time, easing::out_sine);
    show_surface(color);
    move_surface(level);
}

void ColorsPopup::empty_bottle() {
    colors_in_bottle_.clear();
    drops_ = 0;
    tween(liquid_, {.height = 0}, fill_time, easing::out_sine);
    // The surface stays in sight until it has sunk to the bottom, and then goes, as flat liquid
    // would still show it.
    move_surface(0).then([this] { surface_.visible = false; });
}

void ColorsPopup::hide() {
    const auto finish = [this] {
        // Clears the particles of the whole engine, not just this window's, so tools must be ready
        // to make their emitters again. Destroying the window comes last, because nothing here may
        // be used after it.
        engine().particles.clean_up();
        destroy();
    };
    // If the fade doesn't start, the stars and the slider are left alone.
    if (!fade_out(finish)) return;
    context().lib_particles.stars({.destroy = true});
    if (slider_) slider_->destroy();  // not made before the window opens, and maybe gone already
}

}  // namespace dovrana
