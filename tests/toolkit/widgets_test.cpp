/*
 * Drives toggles, buttons, labels, loading dots and navigation bars by simulated touches, in a
 * game with no scene of its own. The fixture is itself the harness, so a test touches points, lets
 * time pass and looks for images and texts by name. A toggle answers as the finger goes down, an
 * image button on a release inside and a navigation button after its bounce, so the order of
 * touches and waits matters. A system error recorded on the way fails the test when its fixture is
 * destroyed.
 */
#include "harness/harness.hpp"
#include "toolkit/widgets/lib_loading.hpp"
#include "toolkit/widgets/lib_navigation.hpp"
#include "toolkit/widgets/toggle.hpp"
#include "toolkit/widgets/ui.hpp"

#include <gmock/gmock.h>

namespace dovrana {
namespace {

using namespace testing;
using lib_navigation::Kind;

const std::string first_face = "images/navigation/home_button1.png";
const std::string second_face = "images/navigation/home_button2.png";

struct RecordingAds : AdMediator {
    bool show_interstitial(std::string_view hook, bool, bool) override {
        hooks.emplace_back(hook);
        return true;
    }

    std::vector<std::string> hooks;
};

class Widgets : public Test, public Harness {
protected:
    explicit Widgets(ScreenSize screen = {})
        : Harness({.scene = "", .modules = {}, .host = {.screen = screen}}) {}
    ~Widgets() override { EXPECT_THAT(system.errors, IsEmpty()); }

    bool sees(std::string_view name) const { return find(name).has_value(); }

    Group& root = engine.stage.root;
};

TEST_F(Widgets, AToggleFlipsAsTheFingerGoesDownAndTellsOnlyWhenAsked) {
    std::vector<bool> told;
    Toggle& toggle = root.add<Toggle>(
        Toggle::Params{.on = first_face,
                       .off = second_face,
                       .offWidth = 47,
                       .offHeight = 47,
                       .callback = [&](Toggle& it) { told.push_back(it.state()); }});
    toggle.move_to(content_center);
    EXPECT_TRUE(sees(first_face) && !sees(second_face));

    // The flip and its callback come with the press; sliding off and lifting add no second one.
    // `setState(true)` is silent, so a single `false` is all that was told.
    down(content_center);
    EXPECT_TRUE(sees(second_face) && !sees(first_face));
    slide({10, 10});
    up();
    toggle.setState(true);
    EXPECT_THAT(told, ElementsAre(false));

    // With `true` as its second argument `setState` does call back, which gives the second
    // `false`. The tap on the disabled toggle changes nothing, and the last tap turns it on.
    toggle.setState(false, true);
    toggle.setEnabled(false);
    tap(content_center);
    toggle.setEnabled(true);
    tap(content_center);
    EXPECT_THAT(told, ElementsAre(false, false, true));

    EXPECT_THAT([&] { root.add<Toggle>(); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("You must supply parameters to make a new Toggle")));

    toggle.destroy();
    root.add<Toggle>(Toggle::Params{.on = first_face, .off = second_face, .state = false});
    EXPECT_TRUE(sees(second_face) && !sees(first_face));
}

TEST_F(Widgets, ATextToggleIsTouchedInAWiderAndLowerBox) {
    Toggle& toggle =
        root.add<Toggle>(Toggle::Params{.onText = "Music on", .offText = "off", .textSize = 30});
    toggle.move_to(content_center);
    const Rect text = find("Music on")->bounds;
    // A tenth down from the top of the text is still outside the touch box, while a tenth of its
    // width beyond the right edge is inside.
    tap(text.point(0.5f, 0.1f));
    EXPECT_TRUE(toggle.state());
    tap(text.point(1.1f, 0.6f));
    EXPECT_TRUE(sees("off"));
}

TEST_F(Widgets, AnImageButtonFollowsTheFingerAndActsOnceOnAReleaseInside) {
    EXPECT_EQ(ui::newButton(root, {}), nullptr);
    int releases = 0;
    ui::newButton(root, {.defaultSrc = first_face,
                         .defaultX = 50,
                         .defaultY = 50,
                         .overSrc = second_face,
                         .overX = 50,
                         .overY = 50,
                         .x = center_x,
                         .y = center_y,
                         .text = "Go",
                         .onRelease = [&](const Touch&) { return ++releases > 0; }});
    EXPECT_THAT(find_all("Go"), SizeIs(10));

    down(content_center);
    EXPECT_TRUE(sees(second_face));
    // Off the button the first face returns, and lifting there is no release. The handler returns
    // true for the first of the two taps that follow, and the second no longer reaches it.
    slide({10, 10});
    EXPECT_FALSE(sees(second_face));
    up();
    EXPECT_EQ(releases, 0);
    tap(content_center);
    tap(content_center);
    EXPECT_EQ(releases, 1);
}

TEST_F(Widgets, ALabelStaysAlignedWhenItsTextChanges) {
    const Rect box{20, 100, 300, 140};
    for (const auto& [align, across] :
         {std::pair{TextAlign::left, 0.0f}, {TextAlign::center, 0.5f}, {TextAlign::right, 1.0f}}) {
        ui::Label& label = ui::newLabel(root, {.bounds = box, .text = "1", .align = align});
        label.text("A longer text");
        // `across` picks the point of the top edge that the alignment pins: left corner, middle or
        // right corner. It has to stay where the box has it, however wide the text grows.
        EXPECT_LT(distance(label.bounds().point(across, 0), box.point(across, 0)), 0.01f);
    }
}

TEST_F(Widgets, LoadingDotsFlashInAWaveAndLeaveNothingBehind) {
    const Census before = engine.census();
    GameObject& row = lib_loading::new_loading_dots(root, context, {.cnt = 5});
    EXPECT_EQ(row.items["dot_1"]->x, -60);
    EXPECT_EQ(row.items["dot_5"]->x, 60);

    // Each dot leads for 200 ms, and these first 100 ms put the samples in the middle of those
    // spans. At step 7 the third dot is the brightest, and the fourth, next in line, is at 0.25.
    wait(100ms);
    for (int step = 0; step < 10; ++step) {
        const std::vector<Node*> dots = row.items.all();
        const auto fainter = [](const Node* a, const Node* b) { return a->alpha < b->alpha; };
        EXPECT_EQ(*std::max_element(dots.begin(), dots.end(), fainter), dots[step % 5]) << step;
        EXPECT_FLOAT_EQ(dots[(step + 1) % 5]->alpha, 0.25f) << step;
        wait(200ms);
    }

    row.destroy();
    // Destroyed at once, this row must leave behind nothing that was waiting to start its dots, or
    // the census would differ.
    lib_loading::new_loading_dots(root, context).destroy();  // before any dot has started
    frame();
    EXPECT_EQ(engine.census(), before);
}

TEST_F(Widgets, ANavigationButtonActsOnceAfterItsBounceAndNotWhileHidden) {
    using lib_navigation::new_navigation;
    EXPECT_EQ(new_navigation(root, context), nullptr);
    EXPECT_THROW(new_navigation(root, context, {{{Kind::medicare_button, "menu"}}}),
                 std::invalid_argument);

    int calls = 0;
    auto* bar = new_navigation(root, context, {{{Kind::medicare_button, [&] { ++calls; }}}});
    const Vec2 place = context.visible_area.point(0, 1) + Vec2{38, -100};
    EXPECT_EQ(bar->items["medicare_button"]->position(), place);
    tap(place);
    // The second tap falls into the bounce of the first and is not made up for later: once the
    // bounce is over there is one call, not two.
    wait(200ms);
    tap(place);
    EXPECT_EQ(calls, 0);
    wait(1s);
    EXPECT_EQ(calls, 1);

    bar->disable_all();
    bar->bounce(Kind::exit_button);  // which it does not have
    tap(place);
    wait(1s);
    EXPECT_EQ(calls, 1);
    bar->enable_all();
    tap(place);
    wait(1s);
    EXPECT_EQ(calls, 2);
}

class WidgetsOnATallScreen : public Widgets {
protected:
    WidgetsOnATallScreen() : Widgets({640, 1386}) {}  // 9:19.5, whose bottom margin is barred
};

TEST_F(WidgetsOnATallScreen, NavigationButtonsStandInsideTheVisibleCorners) {
    // `place` is the button's centre, mostly 30 in from the side and up from the bottom: 320 - 30
    // = 290 and 525 - 30 = 495. The medicare button stands 38 across and 100 up, at 425.
    struct Case {
        Kind kind;
        std::string image, pressed_image;
        Size size;
        Vec2 place;
    };
    // The visible area runs from 0 to 320 across and from -45 to 525 down.
    const Case cases[] = {
        {Kind::home_button,
         "navigation/home_button1.png",
         "navigation/home_button2.png",
         {50, 50},
         {30, 495}},
        {Kind::home_button_end,
         "navigation/home_button1.png",
         "navigation/home_button2.png",
         {50, 50},
         {290, 495}},
        {Kind::back_button,
         "navigation/button_back11.png",
         "navigation/button_back12.png",
         {54, 49},
         {30, 495}},
        {Kind::next_button,
         "navigation/button_next11.png",
         "navigation/button_next12.png",
         {54, 49},
         {290, 495}},
        {Kind::next_button_callback,
         "navigation/button_next11.png",
         "navigation/button_next12.png",
         {54, 49},
         {290, 495}},
        {Kind::medicare_button,
         "medicare_record/medical_record_170_1685.png",
         "medicare_record/medical_record_170_1685.png",
         {72, 83},
         {38, 425}},
        {Kind::exit_button,
         "navigation/exit_button1.png",
         "navigation/exit_button2.png",
         {50, 50},
         {290, 495}},
    };
    for (const Case& c : cases) {
        using Target = decltype(lib_navigation::Entry::target);
        // These two kinds take a callback, the others the name of a scene. `menu` is not defined
        // in this test, which does not matter because the press below is cancelled instead of
        // released.
        const bool calls = c.kind == Kind::next_button_callback || c.kind == Kind::medicare_button;
        const Target target = calls ? Target(Callback([] {})) : Target(std::string("menu"));
        auto* bar = lib_navigation::new_navigation(root, context, {{{c.kind, target}}});
        const std::string name = "images/" + c.image;
        const auto seen = find(name);
        ASSERT_TRUE(seen) << name;
        EXPECT_EQ(seen->position, c.place) << name;
        EXPECT_EQ(seen->bounds.size(), c.size) << name;

        down(c.place);
        EXPECT_TRUE(sees("images/" + c.pressed_image)) << name;
        cancel();
        // Several kinds share their images, so a bar left standing could be found by name in place
        // of the next one.
        bar->destroy();
        frame();
    }
}

TEST_F(Widgets, ANavigationButtonOffersAnAdAndChangesTheScene) {
    const auto ads = std::make_shared<RecordingAds>();
    context.lib_ads = ads;
    // The hook is the target scene's name in the last two cases, but `home_button` where the exit
    // button leads to `step_1`. Both the kind and the target therefore count, and the three pairs
    // are needed to show it.
    for (const auto& [kind, target] : {std::pair{Kind::exit_button, "step_1"},
                                       {Kind::exit_button, "step_2"},
                                       {Kind::back_button, "step_1"}}) {
        engine.scenes.define(target, [](Group& parent) -> Scene& { return parent.add<Scene>(); });
        auto* bar = lib_navigation::new_navigation(root, context, {{{kind, target}}});
        tap(bar->bounds().center());
        EXPECT_TRUE(wait_for_scene(target, 1s));
        bar->destroy();
    }
    EXPECT_THAT(ads->hooks, ElementsAre("home_button", "step_2", "step_1"));
}

}  // namespace
}  // namespace dovrana
