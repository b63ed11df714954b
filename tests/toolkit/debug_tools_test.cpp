/*
 * Runs a whole simulated game with debug switched on and tries the developer's tools on it:
 * overlays, grid, draggable labels, exporters and the console. A test calls a tool, moves the
 * simulated clock on with wait() or frame(), then reads the result from the stage, the printed
 * lines or the written documents. The fixture drops the lines printed at start-up and fails a test
 * that leaves an error in the system's log. Time matters, since the memory overlay starts by
 * itself after two seconds.
 */
#include "engine/shapes.hpp"
#include "harness/harness.hpp"
#include "support/skips.hpp"
#include "toolkit/strings.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

using namespace testing;
using nlohmann::json;

class DebugTools : public Test {
protected:
    DebugTools() { take_printed(); }
    ~DebugTools() override { EXPECT_THAT(game.system.errors, IsEmpty()); }

    std::vector<std::string> take_printed() { return std::exchange(game.system.printed, {}); }
    // A document that cannot be loaded becomes a JSON null, which fails the comparison instead of
    // throwing.
    json document(const std::string& name) { return utils.loadTable(name).value_or(nullptr); }

    // Has to stand before the references below: members are initialised in the order of
    // declaration, and these bind to parts of it.
    Harness game{{.scene = "", .debug = true, .modules = {}}};
    Utils& utils = game.context.utils;
    Group& root = game.engine.stage.root;
    const Rect& screen = game.context.visible_area;
};

TEST(ReleaseBuild, ShowsNoOverlayCoordinatesOrTimers) {
    Harness game({.scene = "", .modules = {}});
    game.system.printed.clear();
    game.context.utils.show_coords(game.engine.stage.root.new_group());
    game.context.utils.print_timers(true);
    game.wait(3s);
    EXPECT_THAT(game.engine.stage.look(), IsEmpty());
    EXPECT_THAT(game.system.printed, IsEmpty());
}

TEST_F(DebugTools, TheMemoryOverlayComesAfterTwoSecondsAndFollowsTheGame) {
    game.wait(1950ms);
    EXPECT_FALSE(utils.mem_running());
    // Counted before the overlay starts, so that the equality at the end shows that it gives back
    // the listeners it takes.
    const int listeners = game.engine.supervisor.listener_count;
    game.wait(100ms);
    EXPECT_TRUE(utils.mem_running());
    utils.displayMemUsage();
    EXPECT_THAT(game.find_all("MEM: "), SizeIs(1));

    // The wait lets the overlay refresh its figures. The size of the loaded pictures is then
    // expected twice in one row, at x 90 and x 190.
    ASSERT_TRUE(game.engine.pictures.load("tovaro_banner-vertical.png"));
    game.wait(600ms);
    const double megabytes = static_cast<double>(game.engine.pictures.bytes()) / 1e6;
    const auto figures = game.find_all(format_fixed(megabytes, 8));
    EXPECT_THAT(figures,
                UnorderedElementsAre(Field(&Sighting::position, Vec2{90, screen.top + 12}),
                                     Field(&Sighting::position, Vec2{190, screen.top + 12})));
    EXPECT_TRUE(game.find("FPS: 60"));
    // 25 frames of 50 ms make 1.25 s, enough for the rate to be measured anew: 1 / 0.05 s = 20.
    for (int frame = 0; frame < 25; ++frame) game.frame(50ms);
    EXPECT_TRUE(game.find("FPS: 20"));

    utils.displayMemUsage(true);
    EXPECT_THAT(game.engine.stage.look(), IsEmpty());
    EXPECT_EQ(game.engine.supervisor.listener_count, listeners);
}

TEST_F(DebugTools, TheMemoryLineKeepsItsHighsAndCanBePrintedEveryFrame) {
    const std::string line = utils.memUsage("menu ");
    EXPECT_THAT(line, MatchesRegex(R"(menu \| MEM: [1-9][0-9]*\.[0-9]{8} - high: [0-9]+\.[0-9]{8} )"
                                   R"(\| TEX: 0\.000000 - high: 0\.000000 \|)"));
    EXPECT_THAT(take_printed(), ElementsAre(line));

    MemoryMonitor::Gauge gauge;
    for (const double megabytes : {2, 5, 1, 3}) gauge.record(megabytes);
    EXPECT_THAT(gauge, FieldsAre(3, 5, 1));

    // The second call must not add a second listener: two frames give two lines, where two
    // listeners would give four. The third frame comes after the stop.
    utils.monitorMem();
    utils.monitorMem();
    game.frame();
    game.frame();
    utils.monitorMem(true);
    game.frame();
    EXPECT_THAT(take_printed(), ElementsAre(StartsWith("| MEM: "), StartsWith("| MEM: ")));
}

TEST_F(DebugTools, TheGridMarksTheContentAreaAndHasAHundredLinesAtMost) {
    auto& grid = dynamic_cast<Group&>(utils.grid());
    // Gathers where the red lines start, in the order of the children, and the comparison keeps to
    // that order: x 0, 160 and 320 first, then y 0, 240 and 480.
    std::vector<Vec2> red;
    for (const Node* node : grid.children()) {
        const auto* line = dynamic_cast<const Line*>(node);
        if (line && line->color == colors::red) red.push_back(line->points.front());
    }
    const float top = screen.top;
    EXPECT_EQ(red,
              (std::vector<Vec2>{{0, top}, {160, top}, {320, top}, {0, 0}, {0, 240}, {0, 480}}));
    EXPECT_TRUE(game.find("-40") && game.find("520"));
    // The next count takes in whatever lines stand on the stage, so this grid has to go first.
    grid.destroy();

    utils.grid(1, 0);
    EXPECT_THAT(game.find_all("line"), SizeIs(100));

    const auto& frame = dynamic_cast<const Shape&>(utils.safe_frame());
    EXPECT_EQ(frame.bounds(), Rect::around(content_center, {480, 320}));
    EXPECT_EQ(frame.color.a, 0);
    EXPECT_EQ(frame.stroke_color, colors::blue);
    EXPECT_EQ(frame.stroke_width, 1);
}

TEST_F(DebugTools, ADraggedNodeTellsItsPlaceInItsParent) {
    Group& parent = root.new_group({100, 100});
    parent.set_scale(2);
    Node& box = parent.new_rect({20, 20}, colors::white);
    // The parent doubles sizes, so the box covers 80 to 120 on the screen and the touch hits it.
    // The move by (40, 60) is halved to (20, 30) in the parent, and the offsets 1 and 2 make the
    // label read 21 and 32.
    utils.show_coords(box, 1, 2, "box");
    game.down({110, 110});
    game.move({150, 170});
    EXPECT_EQ(box.position(), (Vec2{20, 30}));
    EXPECT_TRUE(game.find("id: box") && game.find("x: 21") && game.find("y: 32"));
    EXPECT_FALSE(game.find("x: 1"));
    game.up();
    EXPECT_THAT(take_printed(), ElementsAre("coords: x = 21, y = 32"));
}

TEST_F(DebugTools, LiftedTouchesMakeAPolygonUntilItsGroupGoes) {
    Group& group = root.new_group({100, 100});
    utils.create_polygon({.group = group, .terminal = true, .filename = "zone"});
    // Points are noted relative to the group at (100, 100): 110, 120 becomes 10, 20 and 90, 200
    // becomes -10, 100. A lifted touch prints the whole list so far.
    for (const Vec2 point : {Vec2{110, 120}, Vec2{90, 200}}) {
        game.engine.paint();  // of a line with too few points
        game.engine.stage.look();
        game.tap(point);
    }
    game.down({5, 5});
    game.cancel();
    group.destroy();
    game.tap({5, 5});
    EXPECT_THAT(take_printed(), ElementsAre("10, 20", "10, 20, -10, 100"));
    EXPECT_EQ(document("zone.json"), json({10, 20, -10, 100}));
}

TEST_F(DebugTools, EachTouchOnTheStripSavesOneNumberedPicture) {
    SKIP_UNLESS_DRAWING();
    // Red fills the scene, green lies over it on the root, and blue over both on the overlay. The
    // centre pixel so tells what a picture took in: blue for the screen, red for the scene alone,
    // green for the stage without the overlay.
    game.engine.scenes.define("red", [](Group& parent) -> Scene& {
        Scene& scene = parent.add<Scene>();
        scene.new_rect(background_size, colors::red, content_center);
        return scene;
    });
    game.engine.scenes.go_to("red");
    game.frame();
    root.new_rect({50, 50}, colors::green, content_center);
    game.engine.stage.overlay.new_rect({50, 50}, colors::blue, content_center);

    using enum Dumps::Shot;
    int number = 0;
    for (const auto& [mode, channel] :
         {std::pair{screen, &Pixel::b}, {scene, &Pixel::r}, {stage, &Pixel::g}}) {
        Node& strip = utils.screenshotButton(mode);
        game.tap(strip.position());
        strip.destroy();
        const std::string name = "shots_android_" + std::to_string(++number) + ".jpg";
        EXPECT_THAT(take_printed(), ElementsAre("taking screenshot: " + name));
        const Platform& platform = game.engine.platform;
        const Bitmap shot =
            platform.codecs.decode_image(platform.files.read(Directory::documents, name).value())
                .value();
        // A limit below 255 leaves room for what JPEG loses.
        EXPECT_GT(shot.at(shot.width / 2, shot.height / 2).*channel, 240) << name;
    }
}

// Puts the parts together again: each listed animation goes back under its name into the bare
// skeleton, which must then equal the source. On the way the events are gathered as pairs of the
// animation's name and the event's second element.
TEST_F(DebugTools, ASkeletonIsSplitIntoItsAnimations) {
    const std::string file = "images/reception/characters_mesh/boy.json";
    ASSERT_TRUE(utils.export_skeleton_animations(file, "bare.json"));

    json whole = document("bare.json");
    EXPECT_FALSE(whole.contains("animations"));
    json events = json::array();
    for (const std::string name : document("_anim_animation_list.json")) {
        EXPECT_THAT(game.system.printed, Contains("EXPORTING ANIMATION: anim_" + name + ".json"));
        const json& animation = whole["animations"][name] = document("anim_" + name + ".json");
        for (const json& event : animation.value("events", json::array())) {
            events.push_back(json::array({name, event[1]}));
        }
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole skeletons. The check
    // after it keeps the comparison of events from passing on two empty lists.
    EXPECT_TRUE(whole == utils.loadTable(file, Directory::resources).value());
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(document("_anim_animation_events.json"), events);

    EXPECT_FALSE(utils.export_skeleton_animations("missing.json"));
    EXPECT_FALSE(utils.export_skeleton_animations("deployment.json"));
    EXPECT_FALSE(utils.export_skeleton_animations(file, "", "../"));
}

TEST_F(DebugTools, RunningTimersAreListed) {
    // By now the memory overlay has started, and no timer from the start-up is left to disturb the
    // count of 1.
    game.wait(3s);
    game.context.every(250ms, 3, [] {});
    // 100 of the 250 ms pass, so 150 remain and none of the three firings is used up.
    game.frame(100ms);
    utils.print_timers(true);
    EXPECT_THAT(take_printed(),
                ElementsAre(StartsWith("-- TIMERS -"), "timer count: 1", "interval: 250 ms",
                            "due in: 150 ms", "firings left: 3", "paused: false", ""));
    utils.print_timers();
    EXPECT_THAT(take_printed(), SizeIs(2));

    utils.list_timers();
    const std::string dashes(41, '-');
    EXPECT_THAT(take_printed(), ElementsAre(dashes, StartsWith("-- TIMER LIST -"), dashes,
                                            "interval: 250 ms", _, _, _, dashes, dashes));
}

TEST_F(DebugTools, TheConsoleKeepsTheNewestLinesThatFit) {
    Console& console = game.context.console;
    console.start({.height = 50, .terminal = true});
    for (int line = 1; line <= 30; ++line) console.print(std::to_string(line));
    const Rect newest = game.find("> 30").value().bounds;
    EXPECT_NEAR(newest.bottom, screen.bottom, 0.01);
    EXPECT_NEAR(game.find("> 29").value().bounds.bottom, newest.top, 0.01);
    EXPECT_THAT(console.lines(), SizeIs(static_cast<std::size_t>(50 / newest.height())));
    EXPECT_EQ(take_printed().back(), "> (1800000000): 30");

    console.stop();
    console.print("unheard");
    EXPECT_THAT(game.engine.stage.look(), IsEmpty());
    EXPECT_THAT(take_printed(), IsEmpty());
}

TEST_F(DebugTools, TheConsoleTellsOfTheSystem) {
    game.context.console.info();
    EXPECT_THAT(game.context.console.lines(), SizeIs(28));
    for (const std::string line :
         {"app name: Dovrana", "target app store: play", "device id: nil"}) {
        EXPECT_TRUE(game.find("> " + line)) << line;
    }
}

TEST_F(DebugTools, ALabelWaitsGrowsRisesAndFades) {
    game.context.osd.show({.text = "pop", .x = 100, .y = 200, .delay = 100ms});
    // The frames of 0 and 50 ms lie within the delay of 100 ms; the next 50 ms end it, and the
    // label appears at a hundredth of its size.
    game.frame(0ms);
    game.frame(50ms);
    EXPECT_FALSE(game.find("pop"));
    game.frame(50ms);
    const float first_width = game.find("pop").value().bounds.width();
    for (int step = 0; step < 6; ++step) game.frame(50ms);
    const Sighting grown = game.find("pop").value();
    EXPECT_NEAR(grown.bounds.width(), 100 * first_width, 0.5);
    EXPECT_NEAR(grown.position.y, 175, 0.01);
    EXPECT_EQ(grown.alpha, 1);
    // After 250 ms more a fifth of the alpha is left, and one further frame removes the label.
    for (int step = 0; step < 5; ++step) game.frame(50ms);
    EXPECT_NEAR(game.find("pop").value().alpha, 0.2, 0.01);
    game.frame(50ms);
    EXPECT_FALSE(game.find("pop"));
}

TEST_F(DebugTools, LabelsToComeEndWithTheirGroupOrWithTheModule) {
    Osd& osd = game.context.osd;
    Group& group = root.new_group();
    // Labels are due at 0, 100 and 200 ms, so 150 ms show two. The third must not come once the
    // group is gone.
    osd.show({.group = group, .cnt = 3, .cnt_delay = 100ms});
    game.wait(150ms);
    EXPECT_THAT(game.find_all("x"), SizeIs(2));
    group.destroy();
    game.wait(150ms);
    EXPECT_FALSE(game.find("x"));

    osd.show({.cnt = 3, .cnt_delay = 100ms});
    game.wait(150ms);
    // Ends the labels shown and those to come; show() then does nothing until init().
    osd.destroy();
    osd.show({});
    game.wait(150ms);
    EXPECT_FALSE(game.find("x"));

    osd.init();
    osd.show({.y = 80, .fixed = true});
    game.wait(300ms);
    EXPECT_EQ(game.find("x").value().position.y, 80);
}

}  // namespace
}  // namespace dovrana
