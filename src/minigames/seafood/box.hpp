#pragma once

#include "minigames/seafood/animal.hpp"

namespace dovrana {

struct BoxSpec {
    std::string_view key;  // "icon_" and the kind of animal that belongs in it
    Vec2 spot;
    std::string_view label;
    Size label_size;
    float label_scale_x = 1;  // -1 mirrors it
    std::string_view front = "box_front_2.png";
    Size front_size{79, 95};
};

/// A labelled box beside the belt. It only marks the spot: its pictures stand in two of the game's
/// layers, so that an animal can sink between them.
class SeafoodBox : public GameObject {
public:
    SeafoodBox(Group& parent, Minigame& game, const BoxSpec& box_spec);

    bool is_for(const SeaAnimal& animal) const;
    bool zone_holds(Vec2 place) const;

    void hintShake(bool flag);

    // While the box slides out, both let the animal fall instead.
    void collectAnimal(SeaAnimal& animal);
    void rejectAnimal(SeaAnimal& animal);

private:
    using AnimalStep = void (SeafoodBox::*)(SeaAnimal&);

    void take_in(SeaAnimal& animal, std::string_view sinking_sound, AnimalStep once_inside);
    void slide_out(SeaAnimal& animal);
    void pop_back();
    void throw_out(SeaAnimal& animal);
    float front_center_y() const;

    Minigame& game_;
    const BoxSpec& spec_;
    Node& box_back_;
    Node& box_front_;
    Node& box_label_;
};

}  // namespace dovrana
