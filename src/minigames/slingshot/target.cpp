#include "minigames/slingshot/target.hpp"

#include "minigames/slingshot/sheets.hpp"

namespace dovrana {
namespace {

constexpr Rect hit_box{-30, -35, 30, 40};
constexpr int sound_takes = 5;

constexpr float height_of(const Shelf& shelf) {
    return 30 + 80 * static_cast<float>(shelf.number);
}

template <class Table>
Sheet load_sheet(Minigame& game) {
    return {game.engine(), game.picture(Table::image), Table::getSpriteSheetData()};
}

class Jar : public ShelfTarget {
public:
    Jar(Group& parent, Minigame& game, const Shelf& on, float start_x)
        : ShelfTarget(
              parent, game, on, {start_x, height_of(on)},
              load_sheet<glass_explosion_UntitledSheet>(game),
              {{"stand", {1}, 800ms, false}, {"explosion", {1, 2, 3, 4, 5, 6, 7, 8}, 640ms}}) {}

    void explode() override {
        if (!visible) return;
        sounds().play_one_of("glass_break", sound_takes);
        burst();
        game_.addPoints();
    }
};

class Hive : public ShelfTarget {
public:
    Hive(Group& parent, Minigame& game, const Shelf& on, float start_x)
        : ShelfTarget(
              parent, game, on, {start_x, height_of(on) + 5},
              load_sheet<behive_explosion_UntitledSheet>(game),
              {{"stand", {1}, 400ms, false}, {"explosion", {1, 1, 2, 3, 4, 5, 6, 7, 8}, 630ms}}),
          bee_(add<Sprite>(load_sheet<bee_UntitledSheet>(game),
                           std::vector<Sequence>{{"1", {1, 2, 3, 2}, 360ms}})) {
        bee_.visible = false;
        bee_.play();
    }

    void explode() override {
        sounds().play_one_of("beehive_shoot", sound_takes);
        if (!visible) return;
        mad_bee();
        burst();
        bee_.visible = true;
        game_.removePoints();
    }

private:
    void mad_bee() {
        game_.layer("front").insert(*this);
        sounds().play_sound("bee_touch");
        tween_steps(*this, "mad_bee", bee_,
                    {{{.x = -50, .y = -50, .scale = 0.8f}, 400ms},
                     {{.x = 50, .y = -100, .scale = 0.5f}, 400ms},
                     {{.x = 20, .y = -150, .scale = 0.3f}, 400ms},
                     {{.x = -20, .y = -200, .scale = 0.1f}, 400ms},
                     {{.y = -250, .scale = 0.01f}, 100ms}});
    }

    Sprite& bee_;
};

}  // namespace

ShelfTarget::ShelfTarget(Group& parent, Minigame& game, const Shelf& on, Vec2 place, Sheet sheet,
                         std::vector<Sequence> sequences)
    : GameObject(parent, game.context()),
      shelf(on),
      game_(game),
      sprite_(add<Sprite>(std::move(sheet), std::move(sequences))) {
    move_to(place);
    sprite_.pass_ended.connect(*this, [this] { sprite_listener(); });
}

bool ShelfTarget::is_hit_by(Vec2 ball) const {
    const Vec2 offset = ball - position();
    return hit_box.left < offset.x && offset.x < hit_box.right && hit_box.top < offset.y &&
           offset.y < hit_box.bottom;
}

void ShelfTarget::burst() {
    sprite_.set_sequence("explosion");
    sprite_.play();
}

ShelfTarget& add_target(Group& parent, Minigame& game, const Shelf& shelf, float x) {
    if (game.random().coin()) return parent.add<Hive>(game, shelf, x);
    return parent.add<Jar>(game, shelf, x);
}

}  // namespace dovrana
