/*
 * Checks who hears a touch and in what order: hit testing by shape, mask and picture, the way up
 * through parents and on to what lies behind, focus, lost touches and buttons. TouchTest wires
 * nodes to a log in which each touch is the node's name and a letter for its phase; the tests put
 * fingers down, move and lift them, then compare the log as one string.
 */
#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "support/engine_fixture.hpp"

namespace dovrana {
namespace {

constexpr Vec2 middle{160, 240};
constexpr Vec2 far_away{5, 5};

struct TouchTest : EngineTest {
    std::string log;

    // The letters stand in the order of the enum's values: began, moved, ended, cancelled.
    // Reordering the enum would mislabel the log.
    static char letter(const Touch& touch) { return "bmec"[static_cast<int>(touch.phase)]; }

    /// Logs each touch as the name and the first letter of the phase.
    template <class T>
    T& watch(T& node, const std::string& name, bool consumes = false) {
        // The handler keeps its own copies of the name and the flag, since it outlives this call.
        // Returning true consumes the touch, so nothing further behind hears it.
        node.touched.connect(root, [=, this](const Touch& touch) {
            log += name + letter(touch);
            return consumes;
        });
        return node;
    }

    std::string take_log() { return std::exchange(log, {}); }

    /// Who hears a finger come down there.
    std::string poke(Vec2 position) {
        // The log is taken before the finger lifts, so the result holds only beginnings; what
        // lifting adds is thrown away.
        down(position);
        const std::string heard = take_log();
        up();
        log.clear();
        return heard;
    }

    Rectangle& square(Group& parent, Vec2 place = middle) {
        return parent.new_rect({100, 100}, colors::red, place);
    }
};

TEST_F(TouchTest, ATouchClimbsToTheParentsAndThenGoesOnBehindUntilConsumed) {
    engine.stage.touched.connect(root, [&](const Touch&) { log += "stage"; });
    watch(square(root), "0");
    Node& wall = watch(square(root), "1", true);
    Group& group = watch(root.new_group(), "G");
    Node& back = watch(square(group), "2");
    watch(square(group), "3");
    // Both squares of the group are hit, but the group hears the touch once, right after its front
    // child. The wall consumes it, so neither the square behind nor the stage is told.
    EXPECT_EQ(poke(middle), "3bGb2b1b");
    back.to_front();
    // A node that doesn't listen can't consume either, so the touch now goes on to the square
    // behind and the stage.
    wall.listening = false;
    EXPECT_EQ(poke(middle), "2bGb3b0bstage");
    EXPECT_EQ(poke(far_away), "stage");
}

TEST_F(TouchTest, OnlyWhatShowsIsHitAndByItsRotatedBounds) {
    Group& group = root.new_group(middle);
    Node& bar = watch(group.new_rect({200, 10}, colors::red), "");
    group.rotation = 45;
    // Turned by 45 degrees, the bar runs through this point, about 71 from its middle and within
    // its half length of 100. The next point is as far away but across the bar, inside its upright
    // bounding box and outside the bar itself.
    EXPECT_EQ(poke(middle + Vec2{50, 50}), "b");
    EXPECT_EQ(poke(middle + Vec2{50, -50}), "");
    // Less than 1/255, so nothing of it would show.
    bar.alpha = 0.003f;
    EXPECT_EQ(poke(middle), "");
    // Marking a node hit testable makes it count even when hidden, but not when a scale of zero
    // leaves it no area.
    bar.hit_testable = true;
    bar.visible = false;
    EXPECT_EQ(poke(middle), "b");
    group.set_scale(0);
    EXPECT_EQ(poke(middle), "");
}

TEST_F(TouchTest, MasksAndContainersLimitWhereANodeIsHit) {
    Bitmap left_open(60, 60, colors::black.premultiplied());
    for (int y = 0; y < 60; ++y) std::fill_n(&left_open.at(0, y), 30, Pixel{255, 255, 255, 255});
    write_image("mask.png", left_open);
    Group& container = root.new_group(middle);
    container.clip = Size{200, 20};
    watch(square(container, {}), "").set_mask("mask.png");
    EXPECT_EQ(poke(middle + Vec2{-20, 0}), "b");
    // One reason each: the closed half of the mask; inside the square's 50 but beyond the mask's
    // 30, as the mask isn't stretched to fit; and the open half, but outside the container's 10
    // above and below.
    for (const Vec2 offset : {Vec2{20, 0}, {-40, 0}, {-20, 20}}) {
        EXPECT_EQ(poke(middle + offset), "");
    }
}

TEST_F(TouchTest, AMaskOpensExactlyItsLightPixels) {
    // 70 × 50 pixels, an odd count: the last of them lie past every whole word of flags.
    Bitmap mask(70, 50, colors::black.premultiplied());
    for (int y = 40; y < 50; ++y) std::fill_n(&mask.at(60, y), 10, Pixel{255, 255, 255, 255});
    mask.at(64, 0) = Pixel{255, 255, 255, 255};
    mask.at(10, 10) = Pixel{128, 128, 128, 255};  // grey enough
    // One channel a single step below 128 is enough to close the pixel.
    mask.at(12, 10) = Pixel{127, 128, 128, 255};  // just too dark
    write_image("mask.png", mask);
    watch(square(root, {}), "").set_mask("mask.png");

    struct Case {
        int x, y;  // the pixel poked
        bool hit;
    };
    // The corners of the light block are tried along with pixels just outside it, and the lone
    // pixel at 64 with both neighbours, so a shift by one column or row would show.
    for (const auto [x, y, hit] : std::initializer_list<Case>{{69, 49, true},
                                                              {60, 40, true},
                                                              {59, 49, false},
                                                              {69, 39, false},
                                                              {64, 0, true},
                                                              {63, 0, false},
                                                              {65, 0, false},
                                                              {10, 10, true},
                                                              {12, 10, false},
                                                              {0, 0, false}}) {
        // The centre of a pixel measured from the mask's middle at (35, 25): x + 0.5 - 35 = x -
        // 34.5. Pixel 69 thus lies at 34.5.
        const Vec2 at{static_cast<float>(x) - 34.5f, static_cast<float>(y) - 24.5f};
        EXPECT_EQ(poke(at), hit ? "b" : "") << x << ", " << y;
    }
}

TEST_F(TouchTest, APictureIsHitAroundWhatItShowsSolidlyUnlessMarkedHitTestable) {
    // A solid square in the middle of a transparent margin, over a faint shade along the bottom.
    Bitmap picture(80, 80, Pixel{0, 0, 0, 0});
    // An alpha of 60 out of 255 is drawn, but too faint to count as solid.
    for (int y = 64; y < 80; ++y) std::fill_n(&picture.at(0, y), 80, Pixel{0, 0, 0, 60});
    for (int y = 24; y < 56; ++y) std::fill_n(&picture.at(24, y), 32, Pixel{255, 0, 0, 255});
    write_image("spot.png", picture);
    Image& spot = watch(root.new_image("spot.png", {160, 160}, middle), "");

    struct Case {
        Vec2 offset;  // twice the pixels from the picture's middle
        bool hit;
    };
    // Shown at twice its size, the picture puts offset 30 at pixel 40 + 15 = 55, the last one of
    // the square, and offset 60 at pixel 70, in the margin or the shade.
    for (const auto [offset, hit] : std::initializer_list<Case>{{{0, 0}, true},
                                                                {{-30, -30}, true},
                                                                {{30, 30}, true},  // the square
                                                                {{-60, -60}, false},
                                                                {{60, 0}, false},  // the margin
                                                                {{0, 60}, false},
                                                                {{-70, 75}, false}}) {  // the shade
        EXPECT_EQ(poke(middle + offset), hit ? "b" : "") << offset.x << ", " << offset.y;
    }
    // Now the whole rectangle counts, its transparent margin included.
    spot.hit_testable = true;
    EXPECT_EQ(poke(middle + Vec2{-60, -60}), "b");
}

TEST_F(TouchTest, TheFocusHolderGetsEveryTouchListeningOrNot) {
    Node& holder = watch(square(root, far_away), "H");
    watch(square(root), "other");
    holder.take_focus();
    tap(middle);
    // The second tap adds nothing to the log: the holder keeps the touch without hearing it, and
    // it is not passed on to the square under the finger.
    holder.listening = false;
    tap(middle);
    EXPECT_EQ(log, "HbHe");
}

TEST_F(TouchTest, ASecondFingerIsIgnoredUntilTheFirstHasLifted) {
    watch(square(root), "");
    const Vec2 pixel = engine.screen.to_pixels()(middle);
    // The engine takes fingers in screen pixels, so the stage position is converted first.
    const auto second = [&](TouchPhase phase) { engine.on_finger({7, phase, pixel.x, pixel.y}); };
    down(middle);
    second(TouchPhase::began);
    second(TouchPhase::moved);
    up();
    second(TouchPhase::ended);
    // Heard only now, since the first finger has lifted.
    second(TouchPhase::began);
    EXPECT_EQ(log, "beb");
}

TEST_F(TouchTest, ATouchThatLosesItsEndIsCancelled) {
    watch(square(root), "");
    down(middle);
    // A second press without a release cancels the first and begins anew. Suspending cancels that
    // one too, so the tap meanwhile and the late release leave no trace.
    down(middle);
    suspend();
    tap(middle);
    resume();
    up();
    EXPECT_EQ(log, "bcbc");
}

TEST_F(TouchTest, ACrossFadeCancelsTheTouchUnderWayAndBlocksNewOnes) {
    engine.scenes.define("next", [](Group& layer) -> Scene& { return layer.add<Scene>(); });
    root.on_grab(watch(square(root), ""), {});
    down(middle);
    engine.scenes.go_to("next", 200ms);
    frame();
    up();
    EXPECT_EQ(take_log(), "bc");
    // Pressed during the fade and lifted after it, this finger stays unheard throughout: no end is
    // reported without a beginning.
    down(middle);
    wait(200ms);
    up();
    EXPECT_EQ(take_log(), "");
    tap(middle);
    EXPECT_EQ(take_log(), "be");
}

TEST_F(TouchTest, AButtonFollowsTheFingerAndFiresOnlyWhenReleasedInside) {
    write_image("rest.png", 8, 8, colors::red);
    write_image("pressed.png", 8, 8, colors::blue);
    auto& button = root.add<Button>("rest.png", "pressed.png", Size{60, 60});
    button.move_to(middle);
    button.event.connect(root, [&](const Touch& touch) { log += letter(touch); });
    button.released.connect(root, [&] { log += "!"; });

    down(middle);
    EXPECT_TRUE(find("pressed.png") && !find("rest.png"));
    // The button goes on following the finger outside its bounds, so the move is logged, but it
    // shows its resting picture and the release there counts as cancelled.
    move(far_away);
    EXPECT_TRUE(find("rest.png") && !find("pressed.png"));
    up();
    EXPECT_EQ(take_log(), "bmc");

    // A press that starts outside doesn't become the button's by ending on it.
    down(far_away);
    up(middle);
    down(middle);
    cancel();
    EXPECT_EQ(take_log(), "bc");

    tap(middle);
    // A tap from code gives the same sequence as a finger, while the disabled button stays silent.
    button.tap();
    button.enabled = false;
    tap(middle);
    EXPECT_EQ(take_log(), "be!be!");
    // Whichever way the touches ended, the button must not keep the focus, or it would go on
    // receiving touches meant for others.
    EXPECT_EQ(engine.stage.focus(), nullptr);
}

}  // namespace
}  // namespace dovrana
