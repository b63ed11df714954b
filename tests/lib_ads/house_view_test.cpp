#include "lib_ads/house/creative_view.hpp"
#include "lib_ads/house_fixture.hpp"
#include "toolkit/strings.hpp"

namespace dovrana::house {
namespace {

using namespace testing;

const Lines displayed{"displayed"};
const Lines closed{"closed"};

Matcher<Vec2> is_near(Vec2 point) {
    return FieldsAre(FloatNear(point.x, 0.01f), FloatNear(point.y, 0.01f));
}

/// The screen is 320 by 568.
class HouseView : public HouseAdTest {
public:
    void SetUp() override { launch(); }

    /// Builds a view without the server.
    CreativeView& build(const std::string& layout, const Rating& rating = {}) {
        if (view) view->destroy();
        const CreativeData data{.assets = CreativeData::Assets{}, .rating = rating};
        view = *new_creative_view(game->context, data, {{"layout", json::parse(layout)}});
        return *view;
    }

    bool is_open() const { return game->find("back.png").has_value(); }
    Vec2 middle_of(const char* name) const { return game->find(name).value().bounds.center(); }

    Handle<CreativeView> view;
};

TEST(HouseLayout, BlocksCutUpTheScreen) {
    const std::pair<const char*, std::vector<Rect>> cases[] = {
        {R"({"blocks": [{"h": 100}, {"h": 0}, {"h": 50}]})",
         {{-180, -285, 180, -185}, {-180, -185, 180, 285}}},
        {R"({"blocks": [{"h": 100}, {"h": "200"}, {"h": 300}, {"h": 5}]})",
         {{-180, -285, 180, -185}, {-180, -185, 180, 15}, {-180, 15, 180, 285}}},
        {R"({"type": "landscape", "blocks": [{"w": 100}, {"h": 9}, {"w": 50}]})",
         {{-180, -285, -80, 285}, {-80, -285, 180, 285}}},
        {R"({"type": "round", "blocks": [{"h": 100}]})", {}}};
    for (const auto& [layout, blocks] : cases) {
        EXPECT_EQ(CreativeLayout::read(json::parse(layout), {360, 570})->blocks, blocks) << layout;
    }
}

TEST(HouseLayout, ThousandsAreSetApart) {
    const std::pair<double, const char*> cases[] = {{1234567, "1 234 567"},
                                                    {-1234, "-1 234"},
                                                    {999, "999"},
                                                    {-123456, "-123 456"},
                                                    {1234.5678, "1 234.5678"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(format_thousands(value), text);
}

TEST_F(HouseView, ItemsArePlacedByTheirRules) {
    // The centre of a rect of 40 by 20. The second block runs from y -184 to -84.
    const std::pair<const char*, Vec2> cases[] = {
        {R"("position": "fixed", "x": 10, "y": "5", "anchor_x": 0)", {30, 5}},
        {R"("position": "odd", "x": 10, "offset_y": 3)", {0, 3}},
        {R"("block": 2)", {0, 0}},
        {R"("block": 2, "left": true, "top": 1)", {-140, -174}},
        {R"("block": 2, "left": false, "right": true, "bottom": true, "anchor_y": 0)", {140, -74}},
        {R"("block": 3, "bottom": true)", {0, 274}},
        {R"("block": 2, "block_align": true, "align_x": 0, "anchor_x": 1)", {-160, -134}},
        {R"("block": 2, "block_align": true, "align_mode": "space", "align_x": 0, "align_y": 1)",
         {-140, -94}},
        {R"("offset_x": -500, "offset_y": 500, "fix_coords": true)", {-140, 274}},
        {R"("group": "g", "group_x": 7, "layer_y": 9, "left": true, "x": 1)", {8, 9}},
        {R"("layer_x": 100, "offset_x": 100, "fix_coords": true)", {140, 0}}};
    for (const auto& [rule, center] : cases) {
        build(R"({"blocks": [{"h": 100}, {"h": 100}], "items": [{"type": "rect", "w": 40, "h": 20,
                  "position": "relative", )" +
              std::string(rule) + "}]}");
        EXPECT_THAT(view->items["1"]->bounds().center() - content_center, is_near(center)) << rule;
    }
}

TEST_F(HouseView, ItemsStackAndControlsReachWhatWasMadeBefore) {
    build(R"({"items": {
        "a": {"type": "rect", "z": "9", "layer": "back", "layer_x": 5, "color": [1, 0, 0]},
        "b": {"type": "rect", "z": 0, "layer": "back", "layer_x": 50},
        "c": {"type": "rect", "z": 2, "group": "g", "w": 20, "h": 20, "x": 70},
        "d": {"type": "control", "z": 3, "object": "groups", "object_id": "g",
              "position": "relative", "align_y": 0.25, "touch_id": "close"},
        "e": {"type": "control", "z": 4, "object": "items", "object_id": 2, "position": "same",
              "effect": {"name": "invert", "params": {"intensity": 1}},
              "custom_params": {"color": [1, 1, 0], "rotation": 90, "parent": 1}},
        "f": {"type": "control", "z": 5, "object": "timers", "object_id": "enable_back_button"},
        "g": {"z": 6, "asset": "unknown"},
        "h": {"z": 7, "type": "video"}}})");
    EXPECT_THAT(view->items.all(), SizeIs(3));
    EXPECT_EQ(view->layers["back"]->x, 5);
    EXPECT_EQ(view->items["2"]->rotation, 90);
    const Vec2 spot = content_center + Vec2{0, -142};
    const Snapshot screen{game->engine.capture(), game->engine.screen};
    EXPECT_THAT(screen.at(spot), is_about(0, 0, 255));
    EXPECT_THAT(screen.at(spot + Vec2{15, 0}), is_about(255, 0, 0));
    game->tap(spot);
    EXPECT_FALSE(view);
}

TEST_F(HouseView, TheRatingShowsTenthsOfAStar) {
    const auto part = [&](const Rating& rating, const std::string& name) {
        build(R"({"items": [{"type": "rating"}]})", rating);
        return dynamic_cast<RatingWidget&>(*view->items["1"]).items[name];
    };
    const std::tuple<double, int, int> frames[] = {{4.3, 4, 11}, {4.3, 5, 4},    {4.96, 5, 11},
                                                   {2.04, 3, 1}, {1e300, 5, 11}, {-1, 1, 1}};
    for (const auto& [value, star, frame] : frames) {
        EXPECT_EQ(dynamic_cast<Sprite&>(*part({value}, "star_" + std::to_string(star))).frame(),
                  frame);
    }
    EXPECT_THAT(part({1}, "star_1")->position(), is_near({-89.94f, -5.56f}));
    EXPECT_THAT(part({1}, "star_5")->position(), is_near({-34.06f, -5.56f}));
    EXPECT_THAT(part({{}, 7}, "users_cnt")->position(), is_near({-7.5f, 3}));
    EXPECT_FALSE(part({{}, 7}, "star_1"));
    EXPECT_FALSE(part({1}, "users_icon"));

    server.creative.update({{"users_value", "007"}, {"rating_show", 1}});
    view->destroy();
    load();
    show();
    EXPECT_TRUE(game->find("7"));
    EXPECT_FALSE(game->find("star_rate.png"));
}

TEST_F(HouseView, TheBackKeyClosesItAfterASecond) {
    Lines passed_on;
    load();
    const Census before = game->engine.census();
    show();
    const TaskHandle behind = game->engine.key.connect(
        game->context, [&](const KeyEvent& event) { passed_on.push_back(event.key); });
    game->wait(900ms);
    game->back();
    game->press("a");
    EXPECT_TRUE(is_open() && game->context.KEY_EVENT_BLOCKED);

    game->wait(100ms);
    game->press("q");
    EXPECT_EQ(passed_on, (Lines{"q", "q"}));
    game->back();
    EXPECT_EQ(take_events(), closed);
    EXPECT_FALSE(is_open() || game->context.KEY_EVENT_BLOCKED);
    behind.cancel();
    EXPECT_EQ(game->engine.census(), before);
}

TEST_F(HouseAdTest, WhileOpenItTakesEveryTouch) {
    options.host.screen = {1536, 2048};  // wider than the view, beside which the game shows
    launch();
    const Rect screen = game->engine.screen.area();
    std::string heard;
    Rectangle& scene =
        game->engine.stage.root.new_rect(screen.size(), colors::red, screen.center());
    scene.touched.connect(game->context, [&](const Touch& touch) {
        heard += "bmec"[static_cast<int>(touch.phase)];
        // As a button does.
        if (touch.began()) scene.take_focus();
        if (touch.released()) scene.release_focus();
        return true;
    });

    // Only the close button takes touches.
    game->down(content_center);
    EXPECT_EQ(show_layout(json::parse(R"({"items": {
        "logo": {"asset": "logo", "w": 100, "h": 100},
        "close": {"asset": "close", "w": 40, "h": 40, "y": -200, "touch_id": "close"}}})")),
              displayed);
    game->up(content_center);
    EXPECT_EQ(heard, "bc") << "the touch under way was cancelled";
    heard.clear();
    for (const Vec2 spot : {game->find("logo.png")->bounds.center(), content_center + Vec2{0, 150},
                            Vec2{screen.left + 5, content_center.y}}) {
        game->tap(spot);
    }
    EXPECT_EQ(heard, "");

    game->tap(game->find("close.png")->bounds.center());
    EXPECT_EQ(take_events(), closed);
    game->tap(content_center);
    EXPECT_EQ(heard, "be");
}

TEST_F(HouseView, AButtonAnswersOnlyATouchThatBeganOnIt) {
    load();
    show();
    game->down(middle_of("logo.png"));
    game->up(middle_of("close.png"));
    EXPECT_TRUE(is_open());
    game->down(middle_of("close.png"));
    game->up(middle_of("logo.png"));
    EXPECT_EQ(take_events(), closed);
}

TEST_F(HouseView, OnlyWebAndStoreAddressesOpen) {
    for (const json& url : {json("file:///etc/passwd"), json(5), json(store_page)}) {
        server.creative["url"] = url;
        load();
        show();
        game->tap(middle_of("play.png"));
        EXPECT_EQ(take_events(), url == store_page ? (Lines{"clicked", "closed"}) : closed);
    }
    EXPECT_EQ(game->system.opened, Lines{store_page});
}

TEST_F(HouseView, AShowThatFailsLeavesNoViewAndFreesTheBackKey) {
    for (const bool has_file : {true, false}) {
        load();
        EXPECT_EQ(show(), displayed);
        load();
        write_document("xpcache/poster", R"({"layout": 1})");
        if (!has_file) std::filesystem::remove(game->documents / "xpcache/poster");
        const std::string reason = has_file ? "Creative creation error" : "Creative data error";
        EXPECT_EQ(show(), Lines{"closed: " + reason});
        EXPECT_EQ(last_event.status, "display_error");
        EXPECT_EQ(last_event.info, reason);
        EXPECT_FALSE(is_open() || game->context.KEY_EVENT_BLOCKED);
    }
}

TEST_F(HouseView, ATemplateCannotAskForEndlessWork) {
    const json blurred{{"asset", "back"}, {"blur", true}};
    EXPECT_EQ(show_layout({{"items", json(5000, blurred)}}),
              Lines{"closed: Creative creation error"});

    json items(CreativeLayout::most_items - 1, blurred);
    items.push_back({{"type", "rect"}, {"touch_id", "close"}});
    EXPECT_EQ(show_layout({{"items", items}}), displayed);
    EXPECT_THAT(game->find_all("back.png"), SizeIs(AllOf(Gt(2), Lt(20))));
    game->tap(content_center);
    EXPECT_EQ(take_events(), closed);
}

TEST_F(HouseView, AnyValueInAnyPlaceStillGivesAViewThatCanBeDrawn) {
    const json values = json::parse(R"([null, true, 0, -1, 2, 1e5, -1e5, 1e-40, 1e300, "nan", "inf",
        "1e999", "", "main", "relative", "space", [], [[]], ["a", 1e39, null], {"name": "blur",
        "params": {"horizontal": {"size": 1e5}, "vertical": -1}}, {"name": {}},
        {"xScale": 1e6, "yScale": -1e6, "width": 1e6, "rotation": 45, "color": 1, "alpha": []}])");
    const Lines keys = split(
        "z layer layer_x group group_y w h color object_id position x anchor_x block block_align "
        "align_x align_mode left bottom offset_y fix_coords touch_id blur effect custom_params "
        "item_width stars_max_x stars_scale text_offset_x font_size font_color");
    const Lines types{"image", "rect", "rating", "control", "control"};
    const Lines collections{"layers", "groups", "items"};
    Random random(5);
    const auto any_of = [&](const auto& list) {
        return list[random.between(0, static_cast<int>(list.size()) - 1)];
    };
    for (int round = 0; round < 12; ++round) {
        json items;
        for (int i = 0; i < 100; ++i) {
            json item{{"type", any_of(types)}, {"object", any_of(collections)}, {"asset", "close"}};
            for (const std::string& key : keys) item[key] = any_of(values);
            items.push_back(i % 10 == 0 ? any_of(values) : item);
        }
        ASSERT_EQ(show_layout({{"blocks", any_of(values)}, {"items", items}}), displayed);
        for (const Sighting& seen : game->engine.stage.look()) {
            ASSERT_TRUE(std::isfinite(seen.bounds.width() + seen.bounds.height())) << round;
        }
        game->tap(content_center);
        game->engine.paint();
    }
}

}  // namespace
}  // namespace dovrana::house
