/*
 * Keeps a list of the games whose picture is at hand and shows one of them at a time. The
 * constructor takes the promotion's cached list, or the default one, and builds the title and
 * arrows once. After that, arrows, timer and newly arrived pictures all pass through load_banner()
 * or update_data(), which also refresh the arrows and restart the rotation.
 */
#include "services/promotion/banner.hpp"

#include "engine/button.hpp"
#include "services/promotion/banner_promotion.hpp"

namespace dovrana {
namespace {

constexpr Size banner_size{255, 57};
constexpr Size title_size{115, 10};
constexpr Size arrow_size{30, 30};
constexpr float title_y = -banner_size.height / 2 - 10;
constexpr float arrow_x = 145;

// Ties an arrow's key in items to its direction. The table below serves both to create the arrows
// and to show or hide them.
struct Arrow {
    std::string_view item;
    Banner::Direction direction;
};

constexpr std::array arrows{Arrow{"button_prev", Banner::Direction::prev},
                            Arrow{"button_next", Banner::Direction::next}};

}  // namespace

Banner::Banner(Group& parent, Context& context, BannerPromotion& promotion, float title_offset_y)
    : GameObject(parent, context),
      promotion_(promotion),
      ui_(*add_layer("ui")),
      banner_(*add_layer("banner")) {
    load_data_file(title_offset_y);
}

void Banner::load_data_file(float title_offset_y) {
    const GamesList cached = promotion_.cached_list();
    // Refers to one of the two lists without a copy, so cached has to remain a named local until
    // the end.
    const GamesList& games = cached.empty() ? promotion_.default_list() : cached;
    if (games.empty()) return promotion_.log("NO DATA, CANNOT CREATE BANNER");
    promotion_.log(cached.empty() ? "Using default data file" : "Using remote data file");
    parse_data(games);
    create(title_offset_y);
}

void Banner::update_data() {
    // An empty list leaves the present records alone. Otherwise they are rebuilt while current_id_
    // stays, and load_banner() brings it back into range if the list has become shorter.
    if (const GamesList games = promotion_.cached_list(); !games.empty()) parse_data(games);
    if (!items["banner"]) return load_banner();
    update_buttons();
    set_autorotate();
}

void Banner::parse_data(const GamesList& games) {
    data_.clear();
    for (const PromotedGame& game : games) {
        const std::string name = BannerPromotion::icons.name_of(game);
        // A bundled picture takes precedence over a downloaded one. Games with neither are left
        // out until a later update_data() finds their file.
        if (promotion_.is_bundled(game)) {
            data_.push_back({game, BannerPromotion::resource(name), Directory::resources});
        } else if (BannerPromotion::icons.has(context(), game)) {
            data_.push_back({game, name, Directory::documents});
        }
    }
}

void Banner::create(float title_offset_y) {
    const auto& resource = BannerPromotion::resource;
    items.keep("crosspromo_text", ui_.new_image(resource("more_tovaro_games.png"), title_size,
                                                {0, title_y + title_offset_y}));
    for (const Arrow& arrow : arrows) {
        auto& button =
            ui_.add<Button>(resource("arrow.png"), resource("arrow_squeezed.png"), arrow_size);
        // The direction doubles as a sign: prev gives x = -145 and a scale of 1, next gives x =
        // 145 and a scale of -1, which mirrors the same picture.
        const auto side = static_cast<float>(arrow.direction);
        button.x = side * arrow_x;
        button.scale_x = -side;
        button.released.connect(*this, [this, arrow] {
            if (enabled_) load_banner(arrow.direction);
        });
        items.keep(arrow.item, button);
    }
    load_banner();
}

void Banner::load_banner(Direction direction) {
    destroy_item("banner");
    // Counts from 1 and may step out of range here. With three records, next leads from 3 to 4 and
    // so to 1, and prev from 1 to 0 and so to 3.
    current_id_ += static_cast<int>(direction);
    while (!data_.empty()) {
        const int count = static_cast<int>(data_.size());
        if (current_id_ > count) current_id_ = 1;
        if (current_id_ < 1) current_id_ = count;
        const auto record = data_.begin() + (current_id_ - 1);
        if (show(*record)) break;

        // Comes before the erase, which makes record invalid. The following record then moves into
        // the same position, so only prev has to step on. Each failure removes a record, so the
        // loop ends at the latest with an empty list.
        BannerPromotion::icons.discard(context(), record->game);
        data_.erase(record);
        if (direction == Direction::prev) --current_id_;
    }
    update_buttons();
    set_autorotate();
}

bool Banner::show(const Record& record) {
    auto& image = banner_.add<Image>(record.image, banner_size, record.image_dir);
    if (!image.alive()) return false;
    on_touch(items.keep("banner", image),
             [this, game = record.game](const Touch& event) { touch(event, game); });
    return true;
}

void Banner::touch(const Touch& touch, const PromotedGame& game) {
    if (!enabled_ || !touch.began()) return;
    // Logged first, because choose() may run a callback that destroys the module.
    utils().logEvent("crosspromo_v2", "crosspromo_icon_touched", game.app_name);
    promotion_.choose(game.url_store);
}

/// The title stays even when no game has a picture: only a banner without any list has none.
void Banner::update_buttons() {
    for (const Arrow& arrow : arrows) {
        // The arrows do not exist if no list was found at creation.
        if (Node* button = items[arrow.item]) button->visible = data_.size() >= 2;
    }
}

void Banner::set_autorotate() {
    // Each change restarts the full period, so a picture chosen by hand is not replaced early by
    // an older timer.
    cancel_timer("reload");
    if (data_.size() < 2) return;
    after("reload", promotion_.rotation_period(), [this] { load_banner(Direction::next); });
}

}  // namespace dovrana
