#pragma once

#include "rooms/mixing_puzzle.hpp"

#include <set>

namespace dovrana {

/// Of the ingredients 1 to 6: the bands in the bottle, and then the streams of the spray.
inline constexpr std::array ingredient_colors{Color::rgb(46, 204, 62),  Color::rgb(161, 93, 245),
                                              Color::rgb(255, 136, 0),  Color::rgb(255, 220, 0),
                                              Color::rgb(75, 197, 242), Color::rgb(237, 20, 36)};

/// The pollen room's puzzle: pour each test tube of the recipe into the bottle once.
class SprayPopup : public MixingPuzzle {
public:
    /// `solved` gets the recipe's ingredients.
    SprayPopup(Group& parent, Room& room, std::function<void(const std::vector<int>&)> solved);

    bool takes_back_key() const override { return !is_solved_; }
    void hide_btn() override;

protected:
    void on_opened() override;
    void hide() override;
    void empty_bottle() override;
    void on_destroy() override { end_stars(); }

private:
    void add_tube(int ingredient);
    void pour(int ingredient);
    void fillBottle(int ingredient);
    void succeed();
    void end_stars() { context().lib_particles.stars({.destroy = true}); }

    std::function<void(const std::vector<int>&)> solved_;
    std::set<int> recipe_;
    std::vector<int> colors_inside_;
    bool pouring_ = false;
    bool can_close_ = true;
    bool is_solved_ = false;
};

}  // namespace dovrana
