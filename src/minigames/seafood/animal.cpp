#include "minigames/seafood/animal.hpp"

namespace dovrana {
namespace {

constexpr float lift = 35;  // so that the finger does not hide it

}  // namespace

SeaAnimal::SeaAnimal(Group& parent, Minigame& game, const AnimalKind& animal_kind,
                     Handlers handlers)
    : GameObject(parent, game.context()),
      kind(animal_kind),
      game_(game),
      handlers_(std::move(handlers)) {
    new_image(game.picture(kind.image), kind.size);
    on_grab(*this, {.began = [this](const Touch& touch) { pick_up(touch.position); },
                    .moved = [this](const Touch& touch) { follow(touch.position); },
                    .released = [this](const Touch&) { drop(); }});
}

void SeaAnimal::pick_up(Vec2 finger) {
    clicked_ = true;
    game_.layer("drag").insert(*this);
    game_.log("Selected animal " + std::string(kind.string_animal));
    handlers_.picked_up(*this);
    tween("grab", *this, {.y = finger.y - lift}, 150ms, easing::out_sine);
    grab_offset_ = finger.x - x;
    sounds().play_sound("sea_fruit_touch");
}

void SeaAnimal::follow(Vec2 finger) {
    move_to(finger - Vec2{grab_offset_, lift});
}

void SeaAnimal::drop() {
    listening = false;
    handlers_.dropped(*this);
}

void SeaAnimal::fallOut() {
    sounds().play_sound("sea_fruit_fall");
    tween(*this, {.y = visible_area().bottom + 50}, 600ms).then([this] { destroy(); });
}

}  // namespace dovrana
