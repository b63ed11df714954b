#include "minigames/seafood/seafood_game.hpp"

#include <algorithm>

namespace dovrana {
namespace {

constexpr float belt_speed = 2;
constexpr float belt_end = 600;
constexpr float board_spacing = 100;
constexpr float animal_above_board = 50;

constexpr Vec2 spot(int box) {
    return {box <= 3 ? center_x - 120 : center_x + 120,
            center_y - 40 + static_cast<float>(box % 3) * 104};
}

constexpr BoxSpec box_specs[] = {
    {"icon_fish01", spot(1), "icon_fish_1.png", {38, 19}, 1, "box_front_1.png", {80, 97}},
    {"icon_shrimp", spot(2), "icon_shrimp.png", {40, 19}},
    {"icon_crab", spot(3), "icon_crab.png", {30, 20}},
    {"icon_octopus", spot(4), "icon_octopus.png", {32, 17}, -1},
    {"icon_fish02", spot(5), "icon_fish_2.png", {31, 19}},
    {"icon_calmare", spot(6), "icon_calmare.png", {44, 13}},
};

}  // namespace

SeafoodGame::SeafoodGame(Group& parent, Context& context) : Minigame(parent, context, game_spec) {
    add_hall();
    add_controls(layer("interface"));
    for (const BoxSpec& box : box_specs) {
        boxes_.emplace_back(layer("boxes").add<SeafoodBox>(*this, box));
    }
    for (int slot = 1; slot <= slot_count; ++slot) {
        const float board_y = 200 - board_spacing * static_cast<float>(slot);
        spawnAnimal(slot, board_y - animal_above_board);
        spawnBoard(slot, board_y);
    }
    start(true);
}

void SeafoodGame::add_hall() {
    Group& back = layer("back");
    back.new_image(picture("bg_sorting_seafood.png"), background_size, content_center);
    layer("front").new_image(picture("wall.png"), {360, 210}, {center_x, center_y - 180});
    const Vec2 belt_foot{center_x - 10, visible_area().bottom + 10};
    back.new_image(picture("conveer.png"), {315, 517}, belt_foot).anchor.y = 1;
}

void SeafoodGame::start(bool flag) {
    frame_handler_.cancel();
    std::exchange(conveyor_channel_, {}).stop();
    if (!flag) return;
    frame_handler_ = on_frame([this] { enterFrame(); });
    conveyor_channel_ = sounds().play_loop(*this, "sea_conveyor_loop");
    after("spwn", 1000ms, [this] { moveConveyor_ = true; });
}

void SeafoodGame::spawnAnimal(int slot, float start_y) {
    const SeaAnimal::Handlers handlers{
        .picked_up = [this](SeaAnimal& held) { box_for(held).hintShake(true); },
        .dropped = [this](SeaAnimal& held) { resolve_drop(held); }};
    auto& animal = layer("middle").add<SeaAnimal>(*this, random().pick(animal_kinds), handlers);
    animal.move_to({center_x, start_y});
    slots_.at(slot - 1).animal = animal;
    log("Spawned animal " + std::to_string(slot));
}

void SeafoodGame::spawnBoard(int slot, float start_y) {
    slots_.at(slot - 1).board =
        layer("middle").new_image(picture("bord_1.png"), {136, 17}, {center_x, start_y});
}

void SeafoodGame::enterFrame() {
    if (!moveConveyor_) return;
    const float step = belt_speed * frame_factor();
    for (int slot = 1; slot <= slot_count; ++slot) {
        const auto& [animal, board] = slots_.at(slot - 1);
        if (!board) continue;  // its picture did not load
        const bool riding = animal && !animal->clicked();
        board->y += step;
        if (riding) animal->y += step;
        if (board->y <= belt_end) continue;

        if (riding) animal->destroy();
        spawnAnimal(slot, -animal_above_board);
        board->destroy();
        spawnBoard(slot, 0);
    }
}

SeafoodBox& SeafoodGame::box_for(const SeaAnimal& animal) const {
    return **std::find_if(boxes_.begin(), boxes_.end(),
                          [&](const auto& box) { return box->is_for(animal); });
}

void SeafoodGame::resolve_drop(SeaAnimal& animal) {
    box_for(animal).hintShake(false);
    const auto hit = std::find_if(boxes_.begin(), boxes_.end(), [&](const auto& box) {
        return box->zone_holds(animal.position());
    });
    if (hit == boxes_.end()) return animal.fallOut();

    SeafoodBox& box = **hit;
    if (box.is_for(animal)) {
        box.collectAnimal(animal);
        reward(box);
        log("inside right box");
    } else {
        box.rejectAnimal(animal);
        if (removePoints()) --int_score_;
        log("inside wrong box");
    }
}

void SeafoodGame::reward(const SeafoodBox& box) {
    if (addPoints()) log("current score in addpoints: " + std::to_string(int_score_));
    sounds().play_sound("sea_fruit_particles");
    context().lib_particles.stars({.play = true,
                                   .one_shot = true,
                                   .x = box.x,
                                   .y = box.y,
                                   .group = &layer("drag"),
                                   .emission_rate = 15});
}

void SeafoodGame::on_full() {
    moveConveyor_ = false;
    start(false);
}

}  // namespace dovrana
