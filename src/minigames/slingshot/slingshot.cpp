#include "minigames/slingshot/slingshot.hpp"

#include "clinic/popup_parts.hpp"

#include <cmath>

namespace dovrana {
namespace {

constexpr Vec2 pivot{0, -50};
constexpr Vec2 left_tip{-33, -55};
constexpr Vec2 right_tip{33, -55};
constexpr float band_width = 2;

constexpr float shortest_pull = 20;
constexpr float longest_pull = 90;
constexpr float pull_to_flight = 4;

constexpr float guide_rest_scale = 0.3f;
constexpr float guide_reach = 460;  // from the foot of its picture to the mark of the aim

/// The pouch goes where the finger has, but never above the pivot, too near it or too far.
Vec2 limit_pull(Vec2 drag) {
    const float reach = std::clamp(length(drag), shortest_pull, longest_pull);
    if (drag == Vec2{}) return {0, reach};
    if (drag.y < 0) return {drag.x > 0 ? reach : -reach, 0};
    return drag * (reach / length(drag));
}

}  // namespace

Slingshot::Slingshot(Group& parent, Minigame& game, std::function<void(Vec2)> landed)
    : GameObject(parent, game.context()),
      landed_(std::move(landed)),
      trajectory_(new_image(game.picture("line.png"), {15, 485}, pivot + Vec2{2, 0})),
      dot_(add<Circle>(1.0f)),
      l_line_(add<Line>(std::vector{pivot, left_tip}, colors::black, band_width)),
      r_line_(add<Line>(std::vector{pivot, right_tip}, colors::black, band_width)),
      ball_(new_image(game.picture("ball.png"), {22, 22}, pivot)),
      pouch_(new_image(game.picture("middle.png"), {26, 21}, pivot)),
      pouch_rect_(new_rect({50, 120}, colors::white, pivot)) {
    move_to({center_x, visible_area().bottom - 60});
    insert_at(2, new_image(game.picture("slingshot.png"), {110, 160}));  // behind its bands
    trajectory_.anchor.y = 1;
    trajectory_.set_scale(guide_rest_scale);
    trajectory_.visible = false;
    dot_.move_to(pivot);
    ball_.anchor.y = 0.8f;
    pouch_rect_.alpha = 0.01f;

    on_grab(pouch_rect_, pouch_touch());
    on_frame([this] { redraw_lines(); });
}

Grab Slingshot::pouch_touch() {
    return {
        .accept = [this] { return !in_flight_; },
        .began =
            [this](const Touch& touch) {
                grabbed_at_ = touch.position;
                trajectory_.visible = true;
                ball_.set_scale(1);
                pull_to({0, shortest_pull});
            },
        .moved = [this](const Touch& touch) { pull_to(limit_pull(touch.position - grabbed_at_)); },
        .released =
            [this](const Touch&) {
                pouch_rect_.move_to(pivot);
                pouch_rect_.rotation = 0;
                return_pouch();
            }};
}

void Slingshot::pull_to(Vec2 pull) {
    // Without the allowance, rounding could tip a straight pull over into the next degree.
    aim_angle_ = std::ceil(angle_between({}, pull) - 1e-3f) + 270;
    for (Node* part : std::initializer_list<Node*>{&pouch_, &pouch_rect_, &ball_}) {
        part->move_to(pivot + pull);
        part->rotation = aim_angle_;
    }
}

float Slingshot::pull_length() const {
    return distance(pivot, pouch_.position());
}

Vec2 Slingshot::aim_point() const {
    return pivot + direction(aim_angle_ - 90) * (pull_to_flight * pull_length());
}

void Slingshot::redraw_lines() {
    l_line_.points.front() = r_line_.points.front() = pouch_.position();
    if (pull_length() > 0) trajectory_.scale_y = pull_to_flight * pull_length() / guide_reach;
    trajectory_.rotation = aim_angle_;
    dot_.move_to(aim_point());
}

void Slingshot::return_pouch() {
    fling_ball(aim_point());
    sounds().play_sound("bee_shoot");
    tween(pouch_, {.x = pivot.x, .y = pivot.y}, 200ms, easing::out_elastic);
    aim_angle_ = 0;
    trajectory_.set_scale(guide_rest_scale);
    trajectory_.visible = false;
}

void Slingshot::fling_ball(Vec2 aim) {
    in_flight_ = true;
    tween("t1", ball_, {.x = aim.x, .y = aim.y}, 150ms, easing::out_quart).then([this, aim] {
        landed_(to_content(aim));
        tween("t1", ball_, {.scale = speck}, 100ms, easing::in_sine).then([this] {
            in_flight_ = false;
        });
    });
}

}  // namespace dovrana
