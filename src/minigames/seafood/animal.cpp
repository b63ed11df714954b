#include "minigames/seafood/animal.hpp"

namespace dovrana {
namespace {

constexpr float lift = 35;  // so that the finger does not hide it
constexpr Duration glide_time = 150ms;

}  // namespace

SeaAnimal::SeaAnimal(Group& parent, Minigame& game, const AnimalKind& animal_kind,
                     Handlers handlers)
    : GameObject(parent, game.context()),
      kind(animal_kind),
      game_(game),
      handlers_(std::move(handlers)),
      picture_(new_image(game.picture(kind.image), kind.size)) {
    on_grab(*this, {.began = [this](const Touch& touch) { pick_up(touch.position); },
                    .moved = [this](const Touch& touch) { follow(touch.position); },
                    .released = [this](const Touch& touch) { drop(touch); }});
}

void SeaAnimal::pick_up(Vec2 finger) {
    clicked_ = true;
    game_.layer("drag").insert(*this);
    game_.log("Selected animal " + std::string(kind.string_animal));
    handlers_.picked_up(*this);
    grab_offset_ = finger.x - x;
    // The animal itself goes to the finger at once and follows it from there, so that a drop
    // counts where the finger lets go. Only its picture glides up after it.
    const float rise = finger.y - lift - y;
    y += rise;
    picture_.y -= rise;
    tween("grab", picture_, {.y = 0}, glide_time, easing::out_sine);
    sounds().play_sound("sea_fruit_touch");
}

void SeaAnimal::follow(Vec2 finger) {
    move_to(finger - Vec2{grab_offset_, lift});
}

void SeaAnimal::drop(const Touch& touch) {
    // A lifted finger lets go where it is; a cancelled touch, where it was last seen.
    if (touch.phase == TouchPhase::ended) follow(touch.position);
    listening = false;
    handlers_.dropped(*this);
}

void SeaAnimal::fallOut() {
    sounds().play_sound("sea_fruit_fall");
    tween(*this, {.y = visible_area().bottom + 50}, 600ms).then([this] { destroy(); });
}

}  // namespace dovrana
