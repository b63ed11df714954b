#include "minigames/seafood/box.hpp"

#include "clinic/popup_parts.hpp"

#include <sstream>

namespace dovrana {
namespace {

constexpr std::string_view sliding_out = "collectTransition2";
constexpr float front_anchor_y = 0.35f;
constexpr Duration sink_time = 400ms;
constexpr Duration slide_time = 600ms;

std::string place_of(const Node& node) {
    std::ostringstream text;
    text << node.x << ' ' << node.y;
    return text.str();
}

}  // namespace

SeafoodBox::SeafoodBox(Group& parent, Minigame& game, const BoxSpec& box_spec)
    : GameObject(parent, game.context()),
      game_(game),
      spec_(box_spec),
      box_back_(game.layer("middle").new_image(game.picture("box_back.png"), {79, 67}, spec_.spot)),
      box_front_(
          game.layer("boxes").new_image(game.picture(spec_.front), spec_.front_size, spec_.spot)),
      box_label_(game.layer("boxes").new_image(game.picture(spec_.label), spec_.label_size,
                                               spec_.spot + Vec2{0, 43})) {
    move_to(spec_.spot);
    box_front_.anchor.y = front_anchor_y;
    box_label_.scale_x = spec_.label_scale_x;
}

bool SeafoodBox::is_for(const SeaAnimal& animal) const {
    return spec_.key == "icon_" + std::string(animal.kind.string_animal);
}

bool SeafoodBox::zone_holds(Vec2 place) const {
    return x - 30 < place.x && place.x < x + 30 && y - 15 < place.y && place.y < y + 65;
}

void SeafoodBox::hintShake(bool flag) {
    ui_effects().shake(box_label_, {.action = flag ? EffectAction::start : EffectAction::stop});
    if (!flag) box_label_.rotation = 0;
}

void SeafoodBox::collectAnimal(SeaAnimal& animal) {
    take_in(animal, "sea_fruit_right_box", &SeafoodBox::slide_out);
}

void SeafoodBox::rejectAnimal(SeaAnimal& animal) {
    take_in(animal, {}, &SeafoodBox::throw_out);
}

void SeafoodBox::take_in(SeaAnimal& animal, std::string_view sinking_sound,
                         AnimalStep once_inside) {
    if (transitions[sliding_out].running()) return animal.fallOut();
    game_.log("Boxes x and y: " + place_of(*this));
    game_.log("animalobject x and y: " + place_of(animal));

    const auto sink = [this, &animal, sinking_sound, once_inside] {
        game_.layer("middle").insert(animal);
        if (!sinking_sound.empty()) sounds().play_sound(sinking_sound);
        tween(animal, {.y = front_center_y() + 20}, sink_time, easing::out_sine)
            .then([this, &animal, once_inside] { (this->*once_inside)(animal); });
    };
    tween(animal, {.x = x, .y = y - 30, .scale = animal.kind.boxed_scale}, 250ms, easing::out_sine)
        .then(sink);
}

void SeafoodBox::slide_out(SeaAnimal& animal) {
    const float way = x < 50 ? -100 : 100;
    if (transitions[sliding_out].running()) {
        // The box is already on its way out with an earlier catch. This one catches up with it
        // and goes along, and the box comes back once, when the first is out.
        const float still_to_go = std::abs(x + way - box_front_.x) / std::abs(way);
        tween(animal, {.x = x + way}, slide_time * still_to_go).then([&animal] {
            animal.destroy();
        });
        return;
    }
    for (Node* part : std::array<Node*, 3>{&animal, &box_front_, &box_back_}) {
        tween(*part, {.x = part->x + way}, slide_time);
    }
    tween(sliding_out, box_label_, {.x = box_label_.x + way}, slide_time).then([this, &animal] {
        animal.destroy();
        pop_back();
    });
}

void SeafoodBox::pop_back() {
    sounds().play_sound("sea_fruit_new_box");
    for (Node* part : {&box_front_, &box_back_, &box_label_}) {
        part->x = x;
        part->set_scale(speck);
        const float full_scale_x = part == &box_label_ ? spec_.label_scale_x : 1;
        tween(*part, {.scale_x = full_scale_x, .scale_y = 1}, 600ms, easing::out_elastic);
    }
}

void SeafoodBox::throw_out(SeaAnimal& animal) {
    const auto fall = [this, &animal] {
        sounds().play_sound("sea_fruit_fall");
        game_.layer("drag").insert_at(0, animal);  // behind the card, if that has come meanwhile
        tween(animal, {.y = visible_area().bottom + 100}, 450ms, easing::out_sine).then([&animal] {
            animal.destroy();
        });
    };
    sounds().play_sound("sea_fruit_out_box");
    tween(animal, {.y = front_center_y() - 20}, sink_time, easing::out_sine).then(fall);
}

float SeafoodBox::front_center_y() const {
    return y + (0.5f - front_anchor_y) * spec_.front_size.height;
}

}  // namespace dovrana
