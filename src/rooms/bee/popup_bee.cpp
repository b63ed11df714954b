/*
 * Runs the puzzle in which bees are caught in a net that the finger drags. Once the card is open,
 * a check on each frame compares the bee and the spider with the net's mouth; a catch moves the
 * creature into the net, changes the progress and sends a new one. A full strip closes the puzzle
 * as won, while closing it early sets the room's bee flying again. Catching stops as soon as the
 * closing begins.
 */
#include "rooms/bee/popup_bee.hpp"

#include "rooms/bee/bee_room.hpp"

namespace dovrana {
namespace {

constexpr PuzzleSpec spec{.folder = "catch_the_bee",
                          .panel = "pop_up_catch_the_bee.png",
                          .panel_size = {323, 425},
                          .dim_time = 400ms,
                          .grow_time = 400ms,
                          .closes_at_first_press = true};

constexpr int bees_to_catch = 8;
constexpr float card_rim = 20;
constexpr Size net_size{75, 126};
// Measured from the middle of the net, with y growing downwards: the mouth lies in the upper half
// of the picture, which is 126 high.
constexpr Zone net_mouth{.x = {-20, 0}, .y = {-57, -3}};

struct Cloud {
    Size size;
    Vec2 place;
};

// The pictures are numbered from 1 in this order, so moving an entry gives its place and size to
// another cloud.
constexpr Cloud clouds[] = {{{115, 75}, {-70, -140}},
                            {{90, 54}, {70, -130}},
                            {{66, 45}, {-60, 0}},
                            {{96, 65}, {60, -20}},
                            {{61, 42}, {0, 80}}};

}  // namespace

BeePopup::BeePopup(Group& parent, Room& room, BeeRoom& game_ref)
    : Puzzle(parent, room, spec), game_ref_(game_ref), field_(middle_.new_group(-content_center)) {
    if (banner_shift(context()) > 0) {
        y = center_y + utils().calcY(-25);
        // The dimming is a part of the puzzle and would move with it. The opposite offset keeps it
        // in the middle of the screen: with the puzzle 25 higher, it goes 25 lower.
        dimming_.y = center_y - y;
    }
    card_.set_mask(picture("mask_pop_up_catch_the_bee-01.png"));
}

// The order matters. The back of the net enters the field before the creatures and so lies behind
// them, and the check on each frame comes last because it uses the net, both creatures and the
// strip.
void BeePopup::on_opened() {
    add_clouds();
    add_net();
    bee_ = field_.add<Bee>(context(), Vec2{});
    spider_ =
        field_.add<Spider>(context(), Vec2{random().whole(100, 300), random().whole(50, 100)});

    progress_bar_ = add<ProgressStrip>(context(), bees_to_catch, Color::rgb(255, 220, 0));
    if (banner_shift(context()) > 0) progress_bar_->y = utils().calcY(395);
    progress_bar_->move_to(progress_bar_->position() - content_center);
    on_frame([this] { update(); });
}

void BeePopup::add_clouds() {
    int number = 0;
    for (const auto& [size, place] : clouds) {
        drift(back_.new_image(picture("cloud_" + std::to_string(++number) + ".png"), size, place),
              -5);
    }
}

// Each end starts the way back with the step's sign turned: a cloud at x = 70 goes to 65, then to
// 70 again, for as long as it lives.
void BeePopup::drift(Node& cloud, float step) {
    tween(cloud, {.x = cloud.x + step}, Duration(random().between(2000, 5000)))
        .then([this, &cloud, step] { drift(cloud, -step); });
}

/// The creatures fly between the net's two pictures, and the close button stays above them all.
void BeePopup::add_net() {
    net_back_ = field_.new_group(content_center);
    net_back_->new_image(picture("net_back.png"), net_size);
    // This second group is shifted just as the field is, so the positions of the net and the
    // creatures can be compared directly although they have different parents.
    net_ = middle_.new_group(-content_center).new_group(content_center);
    net_bag_ = net_->new_group({15, -20});
    net_->new_image(picture("net_front.png"), net_size);
    on_grab(*net_,
            {.began =
                 [this](const Touch& touch) {
                     cancel_transition("fetch");
                     // Keeping the distance between finger and net stops the net from jumping to
                     // the finger when it is grabbed off its middle.
                     grab_offset_ = touch.position - net_->position();
                 },
             .moved = [this](const Touch& touch) { net_->move_to(touch.position - grab_offset_); },
             .released = [this](const Touch&) { fetch_net(); }});
}

/// Beyond the card's mask the net could be neither seen nor taken again.
void BeePopup::fetch_net() {
    constexpr Rect card = Rect::around(content_center, spec.panel_size).grown(-card_rim);
    if (card.contains(net_->position())) return;
    tween("fetch", *net_,
          {.x = std::clamp(net_->x, card.left, card.right),
           .y = std::clamp(net_->y, card.top, card.bottom)},
          200ms, easing::out_sine);
}

void BeePopup::stop_net() {
    net_->release_focus();
    net_->listening = false;
}

void BeePopup::update() {
    // The back follows even while the puzzle is closing, so that the two halves of the net do not
    // come apart.
    net_back_->move_to(net_->position());
    if (is_closing()) return;
    if (is_in_net(*bee_)) collectBee();
    if (is_in_net(*spider_)) collectSpider();
}

bool BeePopup::is_in_net(const Node& creature) const {
    return net_mouth.contains(creature.position() - net_->position());
}

// Once inside the bag, the position counts from the bag, so it is set to zero first. The scale of
// 1 undoes the mirroring of a bee that was heading left.
void BeePopup::put_in_net(Node& creature) {
    net_bag_->insert(creature);
    creature.move_to({});
    creature.set_scale(1);
    tween("collect", creature,
          {.x = random().whole(-5, 5) - 2, .y = -random().whole(2, 10), .scale = 0.8f}, 100ms);
}

void BeePopup::collectBee() {
    bee_->stop_fly();
    sounds().play_one_of("bee_catch", 5);
    put_in_net(*bee_);
    collected_bees_.emplace_back(bee_);
    if (!progress_bar_->is_full()) {
        progress_bar_->advance(1, 100ms).then([this] {
            // Fullness is asked again when the step has ended, since a spider caught in the
            // meantime can take a bee off the strip.
            if (progress_bar_->is_full()) hide(true);
        });
    }
    // The handle must go to a new bee at once, or the next frame would find the caught one in the
    // net again.
    bee_ = field_.add<Bee>(context(), Vec2{0, random().whole(1, 500)});
}

void BeePopup::collectSpider() {
    spider_->stop();
    spider_->hide_line();
    sounds().play_sound("bee_spider");
    put_in_net(*spider_);
    if (!progress_bar_->is_empty()) progress_bar_->advance(-1, 100ms);
    // The spider takes the place of the latest catch in the list, and the creature that stood
    // there is destroyed. With nothing caught yet, the spider stays in the net without being
    // listed.
    if (!collected_bees_.empty()) std::exchange(collected_bees_.back(), spider_)->destroy();
    spider_ = field_.add<Spider>(context(), Vec2{random().whole(50, 300), 30});
}

// When fade_out refuses, nothing below happens, so the points cannot be given twice. After a win
// the puzzle outlives its fading and goes only after the 1000 ms, when the room's bee has been
// sent away; otherwise it is destroyed as soon as it has faded.
void BeePopup::hide(bool done) {
    // What lies beyond the card, a thread or a bee, stays cut away until the card has gone.
    const auto faded = [this, done] {
        card_.clear_mask();
        if (done) return;
        game_ref_.bee().fly(true);
        destroy();
    };
    if (!fade_out(faded)) return;
    stop_net();
    game_ref_.homeButton().show();
    if (!done) return;

    game_ref_.popup_completed = true;
    game_ref_.progress_bar().expect_points();
    after("popup", 1000ms, [this] {
        game_ref_.bee().get_lost();
        game_ref_.progress_bar().addPoints();
        destroy();
    });
}

}  // namespace dovrana
