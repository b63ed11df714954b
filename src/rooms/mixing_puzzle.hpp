#pragma once

#include "rooms/puzzle.hpp"

#include <span>

namespace dovrana {

struct MixingSpec {
    PuzzleSpec frame;
    float bottle_y;
    float puff_y;  // where a spoilt mix smokes
    bool undo_clicks = false;

    // The recipe, shown as a sum.
    Size holder_size;
    Size plus_size;
    float equation_y;
    float plus_y;
    float pair_spread;  // how far from the plus sign the two terms of a short recipe stand
};

/// What the two mixing puzzles share: a recipe, a bottle to fill, and an undo button for when the
/// mix is spoilt.
class MixingPuzzle : public Puzzle {
protected:
    static constexpr float full_level = 70;
    static constexpr Duration fill_time = 500ms;

    struct Term {
        std::string image;
        Size size;
    };

    MixingPuzzle(Group& parent, Room& room, const MixingSpec& spec);

    /// Shows the bottle and the recipe.
    void reveal(std::span<const Term> recipe);

    /// A piece of liquid, still flat, that stands on `level` in the bottle.
    Rectangle& add_liquid(float level, Color color);

    /// Lets the liquid's surface rise or sink to a level.
    TweenHandle move_surface(float level, Duration time = fill_time);
    void show_surface(Color color);

    /// Locks the ingredients until the bottle is emptied.
    void mistake();
    virtual void empty_bottle() = 0;

    /// The reward for the right mix.
    void cheer();

    /// Makes the type "<name>Particles" and the emitter "<name>Emmiter".
    void define_puff(const std::string& name, std::string_view image, Size size);
    void puff(const std::string& name, Group& layer, Vec2 place);

    Group& bottle_;
    Group& liquids_;
    Group& surface_;
    Group& bottle_middle_;   // for what falls into the bottle
    bool touchable_ = true;  // the ingredients answer taps

private:
    float height_of(float level) const;
    void undo();

    MixingSpec spec_;
    Group& bottle_front_;
    Image& liquid_top_;
    Image& undo_btn_;
};

}  // namespace dovrana
