#include "minigames/slingshot/slingshot_game.hpp"

#include "minigames/slingshot/slingshot.hpp"

namespace dovrana {
namespace {

constexpr int cloud_count = 4;
constexpr int shelf_count = 3;

// A target that passes one end of its shelf is replaced at the other.
constexpr float left_end = -50;
constexpr float right_end = 500;

}  // namespace

SlingshotGame::SlingshotGame(Group& parent, Context& context)
    : Minigame(parent, context, game_spec) {
    add_orchard();
    add_controls(layer("ui"));
    layer("middle").add<Slingshot>(*this, [this](Vec2 ball) { hit_targets(ball); });
    sounds().play_loop(*this, "pollen_amb");
    for (int number = 1; number <= shelf_count; ++number) stock_shelf(number);
    on_frame([this] {
        if (is_running()) move_targets();
    });
}

void SlingshotGame::add_orchard() {
    Group& back = layer("back");
    back.new_image(picture("bg1.png"), background_size, content_center);
    for (int cloud = 0; cloud < cloud_count; ++cloud) {
        const Vec2 place{random().whole(20, 400), random().whole(50, 200)};
        drift(back.new_image(picture("cloud_1.png"), {120, 80}, place), true);
    }
    back.new_image(picture("bg2.png"), background_size, content_center);
    back.new_image(picture("shelves.png"), {362, 208}, {center_x, center_y - 4});

    const float bottom = visible_area().bottom;
    back.new_image(picture("plan_2.png"), {370, 130}, {center_x, bottom}).anchor.y = 1;
    layer("middle").new_image(picture("plan_1.png"), {370, 110}, {center_x, bottom + 5}).anchor.y =
        1;
}

void SlingshotGame::drift(Node& cloud, bool rightwards) {
    const float leg = rightwards ? random().whole(1, 100) : random().whole(-100, 0);
    tween(cloud, {.x = cloud.x + leg}, 10s).then([this, &cloud, rightwards] {
        drift(cloud, !rightwards);
    });
}

void SlingshotGame::stock_shelf(int number) {
    const Shelf shelf{.number = number,
                      .dir = random().coin() ? 1.0f : -1.0f,
                      .shelf_speed = 2 + random().whole(1, 5) / 10};
    const int count = random().between(2, 3);
    for (int place = 1; place <= count; ++place) {
        const auto start_x = static_cast<float>(100 * place + 30 + 30 * number);
        targets_.emplace_back(add_target(layer("back"), *this, shelf, start_x));
    }
}

void SlingshotGame::move_targets() {
    for (Handle<ShelfTarget>& target : targets_) {
        const Shelf shelf = target->shelf;
        target->x += shelf.shelf_speed * shelf.dir * frame_factor();
        if (left_end <= target->x && target->x <= right_end) continue;
        target->destroy();
        target = add_target(layer("back"), *this, shelf, shelf.dir > 0 ? left_end : right_end);
    }
}

void SlingshotGame::hit_targets(Vec2 ball) {
    for (const Handle<ShelfTarget>& target : targets_) {
        if (target->is_hit_by(ball)) target->explode();
    }
}

}  // namespace dovrana
