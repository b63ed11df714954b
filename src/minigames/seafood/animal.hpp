#pragma once

#include "minigames/minigame.hpp"

namespace dovrana {

struct AnimalKind {
    std::string_view string_animal;
    std::string_view image;
    Size size;
    float boxed_scale = 0.95f;  // at which it fits into a box
};

inline constexpr AnimalKind animal_kinds[] = {
    {"calmare", "calmare.png", {95, 45}, 0.75f}, {"crab", "crab.png", {52, 48}},
    {"fish01", "fish_01.png", {74, 37}},         {"fish02", "fish_02.png", {60, 41}},
    {"octopus", "octopus.png", {65, 42}},        {"shrimp", "shrimp.png", {71, 40}},
};

/// Rides on the belt until the player picks it up, which can be done once.
class SeaAnimal : public GameObject {
public:
    struct Handlers {
        std::function<void(SeaAnimal&)> picked_up;
        std::function<void(SeaAnimal&)> dropped;
    };

    SeaAnimal(Group& parent, Minigame& game, const AnimalKind& animal_kind, Handlers handlers);

    const AnimalKind& kind;

    /// From the first touch on, the belt leaves it alone.
    bool clicked() const { return clicked_; }

    void fallOut();

private:
    void pick_up(Vec2 finger);
    void follow(Vec2 finger);
    void drop(const Touch& touch);

    Minigame& game_;
    Handlers handlers_;
    Node& picture_;
    float grab_offset_ = 0;
    bool clicked_ = false;
};

}  // namespace dovrana
