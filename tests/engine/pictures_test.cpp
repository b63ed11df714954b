#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"

#include "platform/image_read_ahead.hpp"
#include "platform/stand_ins.hpp"

#include <thread>

namespace dovrana {
namespace {

using namespace testing;
using PicturesTest = EngineTest;

TEST_F(PicturesTest, ADenseScreenTakesTheHdFileAtTheSameSize) {
    write_image("door.png", 10, 20, colors::red);
    write_image("door-hd.png", 20, 40, colors::blue);
    Simulation coarse({.screen = {320, 480}, .resources = resources()});
    const auto dense_door = engine.pictures.load("door.png");
    const auto coarse_door = coarse.engine.pictures.load("door.png");
    EXPECT_EQ(dense_door->size(), (Size{10, 20}));
    EXPECT_EQ(coarse_door->size(), (Size{10, 20}));
    EXPECT_EQ(dense_door->bytes(), 4 * coarse_door->bytes());
}

TEST_F(PicturesTest, TheCacheLetsGoOfTheOldestPictureThatIsNotInUse) {
    engine.pictures.budget = 3 * 10 * 10 * sizeof(Pixel);
    std::map<std::string, std::weak_ptr<const Picture>> loaded;
    for (const std::string name : {"shown", "reused", "oldest", "reused", "newest"}) {
        write_image(name + ".png", 10, 10, colors::red);
        const auto picture = engine.pictures.load(name + ".png");
        loaded.emplace(name, picture);
        if (name == "shown") root.add<Image>("shown.png");
    }
    for (const auto& [name, picture] : loaded)
        EXPECT_EQ(picture.expired(), name == "oldest") << name;
    EXPECT_EQ(engine.pictures.bytes(), engine.pictures.budget);
}

TEST_F(PicturesTest, APictureThatALeftSceneHeldGoesAtTheEndOfTheFrameIfTheBudgetIsFull) {
    write_image("left.png", 10, 10, colors::red);
    engine.pictures.budget = 0;
    Image& image = root.new_image("left.png", {10, 10});
    const std::weak_ptr<const Picture> picture = engine.pictures.load("left.png");
    image.destroy();
    EXPECT_FALSE(picture.expired());
    frame();
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(engine.pictures.bytes(), 0u);
}

/// A game that reads pictures ahead and keeps none that is neither in use nor expected.
class ReadingAheadTest : public EngineTest {
protected:
    Pictures& read_ahead(std::initializer_list<const char*> images) {
        for (const char* image : images) write_image(image, 10, 10, colors::red);
        Pictures& pictures =
            game_.emplace(SimulationOptions{.resources = resources(), .reads_ahead = true})
                .engine.pictures;
        pictures.budget = 0;
        return pictures;
    }

private:
    std::optional<Simulation> game_;
};

TEST_F(ReadingAheadTest, AnExpectedPictureOutlastsTheBudgetUntilItIsNoLongerExpected) {
    SKIP_UNLESS_THREADS();
    Pictures& pictures = read_ahead({"images/patient.png", "images/wall.png"});

    const std::weak_ptr<const Picture> patient = pictures.load("images/patient.png");
    pictures.expect({"images/patient"});
    pictures.load("images/wall.png");
    EXPECT_FALSE(patient.expired());
    pictures.expect({"images/wall"});
    EXPECT_TRUE(patient.expired());
}

TEST_F(ReadingAheadTest, ThePathsLongestExpectedOrExceptedBeginningDecides) {
    SKIP_UNLESS_THREADS();
    Pictures& pictures = read_ahead({"images/room/wall.png", "images/room/puzzle/board.png"});

    const auto kept_after = [&](const std::vector<std::string>& prefixes,
                                const std::vector<std::string>& except) {
        auto held = std::pair(pictures.load("images/room/wall.png"),
                              pictures.load("images/room/puzzle/board.png"));
        const std::weak_ptr<const Picture> wall = held.first;
        const std::weak_ptr<const Picture> board = held.second;
        held = {};
        pictures.expect(prefixes, except);
        return std::pair(!wall.expired(), !board.expired());
    };
    // A room shown now wants its puzzle; one that comes next does not, yet.
    EXPECT_EQ(kept_after({"images/room/", "images/room/puzzle/"}, {"images/room/puzzle/"}),
              std::pair(true, true));
    EXPECT_EQ(kept_after({"images/room/"}, {"images/room/puzzle/"}), std::pair(true, false));
    EXPECT_EQ(kept_after({"images/room/puzzle/"}, {"images/room/"}), std::pair(false, true));
}

// Pixels that have been read ahead are held as surely as those in the cache, so the budget counts
// them: what is neither in use nor expected makes room for them before they are loaded.
TEST_F(ReadingAheadTest, PixelsReadAheadCountAgainstTheBudget) {
    SKIP_UNLESS_THREADS();
    Pictures& pictures = read_ahead({"images/old.png", "images/new.png"});
    pictures.budget = 10 * 10 * sizeof(Pixel);
    const std::weak_ptr<const Picture> old = pictures.load("images/old.png");
    pictures.trim();
    ASSERT_FALSE(old.expired());  // alone, it fits

    pictures.read_ahead({"images/new.png"});
    for (int wait = 0; wait < 2000 && pictures.is_coming("images/new.png"); ++wait) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(pictures.is_coming("images/new.png"));
    pictures.trim();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(pictures.load("images/new.png")->size(), (Size{10, 10}));
    EXPECT_EQ(pictures.bytes(), pictures.budget);
}

/// Reads ahead as a platform without threads may: it records the files wished for, and hands
/// them over in blue, but for those it has not got to.
class PlatformReadAhead : public ImageReadAhead {
public:
    std::vector<std::string> wished;
    std::set<std::string> not_done;

    void wish_for(const std::vector<std::string>& files) override { wished = files; }

    std::optional<Bitmap> take(const std::string& file) override {
        if (std::find(wished.begin(), wished.end(), file) == wished.end() ||
            not_done.contains(file)) {
            return std::nullopt;
        }
        return file.ends_with("-hd.png") ? Bitmap(20, 40, blue) : Bitmap(10, 10, blue);
    }

    bool is_coming(const std::string& file) const override {
        return not_done.contains(file) &&
               std::find(wished.begin(), wished.end(), file) != wished.end();
    }

    static constexpr Pixel blue{0, 0, 255, 255};
};

TEST_F(PicturesTest, WithoutSpareThreadsThePlatformReadsAheadTheFilesForTheScreen) {
    write_image("images/door.png", 10, 20, colors::red);
    write_image("images/door-hd.png", 20, 40, colors::red);
    write_image("images/wall.png", 10, 10, colors::red);
    write_image("images/late.png", 10, 10, colors::red);
    PlatformReadAhead ahead;
    Platform platform = engine.platform;
    platform.image_read_ahead = &ahead;
    Pictures pictures(platform, true);
    ASSERT_EQ(platform.spare_threads, 0);

    pictures.read_ahead(pictures.not_loaded({"images/"}));
    EXPECT_THAT(ahead.wished,
                UnorderedElementsAre("images/door-hd.png", "images/wall.png", "images/late.png"));
    ahead.not_done.insert("images/late.png");
    const auto pixel_of = [&](const std::string& path) {
        const auto picture = pictures.load(path);
        return std::pair(picture->size(),
                         std::get<Bitmap>(picture->whole().texture->source).at(0, 0));
    };
    EXPECT_EQ(pixel_of("images/door.png"), std::pair(Size{10, 20}, PlatformReadAhead::blue));
    EXPECT_EQ(pixel_of("images/wall.png"), std::pair(Size{10, 10}, PlatformReadAhead::blue));
    // What it has not done yet is decoded here, and nothing is reported.
    EXPECT_EQ(pixel_of("images/late.png").second, (Pixel{255, 0, 0, 255}));
    EXPECT_THAT(take_errors(), IsEmpty());
}

// A large picture that the platform has read ahead goes to the device as it is loaded, so that
// its pixels do not wait in memory for its first frame; a small one keeps them until it is drawn.
TEST_F(PicturesTest, ALargePictureReadAheadGoesToTheDeviceAtOnce) {
    struct Device : NoDrawing {
        std::vector<Size> uploaded;
        void upload(Texture& texture) override {
            const Bitmap& bitmap = std::get<Bitmap>(texture.source);
            uploaded.push_back(
                {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)});
            texture.source = std::monostate{};
        }
    } device;
    struct LargeReadAhead : PlatformReadAhead {
        std::optional<Bitmap> take(const std::string& file) override {
            if (file == "images/large.png") return Bitmap(1024, 1024, blue);
            return PlatformReadAhead::take(file);
        }
    } ahead;
    for (const std::string name : {"large", "small"}) {
        write_image("images/" + name + ".png", 10, 10, colors::red);
    }
    Platform platform{engine.platform.screen,     engine.platform.system,
                      engine.platform.files,      device,
                      engine.platform.codecs,     engine.platform.speaker,
                      engine.platform.http,       engine.platform.crypto,
                      engine.platform.deployment, engine.platform.plugins};
    platform.image_read_ahead = &ahead;
    Pictures pictures(platform, false);
    pictures.read_ahead(pictures.not_loaded({"images/"}));
    const auto large = pictures.load("images/large.png");
    const auto small = pictures.load("images/small.png");
    EXPECT_THAT(device.uploaded, ElementsAre(Size{1024, 1024}));
    EXPECT_EQ(large->size(), (Size{1024, 1024}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(large->whole().texture->source));
    EXPECT_EQ(std::get<Bitmap>(small->whole().texture->source).at(0, 0), PlatformReadAhead::blue);
}

// Before a scene is created, what it shows at once is waited for while the platform reads it, but
// not for ever.
TEST_F(PicturesTest, ASceneWaitsAWhileForThePicturesThatThePlatformIsReading) {
    write_image("images/hall/wall.png", 10, 10, colors::red);
    write_image("images/hall/late.png", 10, 10, colors::red);
    PlatformReadAhead ahead;
    Platform platform = engine.platform;
    platform.image_read_ahead = &ahead;
    for (const bool arrives : {true, false}) {
        Engine game(platform, 1);
        game.scenes.define("start", [](Group& layer) -> Scene& { return layer.add<Scene>(); });
        bool created = false;
        game.scenes.define("hall", [&created](Group& layer) -> Scene& {
            created = true;
            return layer.add<Scene>();
        });
        game.scenes.set_outlook("hall", {.pictures = {"images/hall/"}});
        game.scenes.go_to("start");
        game.advance(frame_time);
        ahead.not_done = {"images/hall/late.png"};
        game.scenes.go_to("hall");
        int frames = 0;
        for (; !created && frames < 100; ++frames) {
            if (frames == 5 && arrives) ahead.not_done.clear();
            game.advance(frame_time);
        }
        const auto late = game.pictures.load("images/hall/late.png");
        const Pixel pixel = std::get<Bitmap>(late->whole().texture->source).at(0, 0);
        if (arrives) {
            EXPECT_EQ(frames, 7);
            EXPECT_EQ(pixel, PlatformReadAhead::blue);
        } else {
            EXPECT_EQ(frames, 22);  // decoded here in the end
            EXPECT_EQ(pixel, (Pixel{255, 0, 0, 255}));
        }
        game.shut_down();
    }
}

/// Cross-fades to the scene: what was last wished read ahead in its first frame, and at its end.
std::pair<std::vector<std::string>, std::vector<std::string>> change_and_wishes(
    Engine& game, const PlatformReadAhead& ahead, const char* name) {
    game.scenes.go_to(name, 100ms);
    game.advance(frame_time);
    auto during = ahead.wished;
    for (int frames = 0; frames < 100 && game.scenes.is_changing(); ++frames) {
        game.advance(frame_time);
    }
    return {std::move(during), ahead.wished};
}

/// Scenes in a second game, whose platform reads pictures ahead.
class SceneReadingTest : public PicturesTest {
protected:
    /// With these pictures, red, and these scenes, empty. With spare threads, our own threads
    /// read ahead in place of the platform.
    Engine& start(std::initializer_list<const char*> pictures,
                  std::initializer_list<const char*> scenes, int spare_threads = 0) {
        for (const char* name : pictures) write_image(name, 10, 10, colors::red);
        platform_.emplace(engine.platform).image_read_ahead = &ahead;
        platform_->spare_threads = spare_threads;
        Engine& game = game_.emplace(*platform_, 1);
        for (const char* name : scenes) {
            game.scenes.define(name, [](Group& layer) -> Scene& { return layer.add<Scene>(); });
        }
        return game;
    }

    PlatformReadAhead ahead;

private:
    std::optional<Platform> platform_;
    std::optional<Engine> game_;
};

// Pixels read ahead are held until they are loaded, so only the scene that is coming, or is shown,
// has its pictures read: those of the scenes that it leads to are only kept if they are cached.
TEST_F(SceneReadingTest, OnlyTheSceneThatComesOrIsShownHasItsPicturesReadAhead) {
    Engine& game =
        start({"images/hall/wall.png", "images/hall/popup/board.png", "images/yard/tree.png"},
              {"start", "hall", "yard"});
    game.scenes.set_outlook("start", {.next = {"hall"}});
    game.scenes.set_outlook(
        "hall", {.pictures = {"images/hall/"}, .later = {"images/hall/popup/"}, .next = {"yard"}});
    game.scenes.set_outlook("yard", {.pictures = {"images/yard/"}});
    const auto change_to = [&](const char* name) { return change_and_wishes(game, ahead, name); };

    EXPECT_THAT(change_to("start").second, IsEmpty());
    const auto [during, after] = change_to("hall");
    EXPECT_THAT(during, ElementsAre("images/hall/wall.png"));
    EXPECT_THAT(after, ElementsAre("images/hall/popup/board.png"));
    game.shut_down();
}

// The game may know that the scenes to come show only one of two looks that their outlooks name:
// the other is let go until the scene named with it comes back, and read ahead again as that scene
// is approached, before the change to it.
TEST_F(SceneReadingTest, PicturesLeftOutGoUntilTheirSceneIsApproachedOrComes) {
    Engine& game = start({"images/hall/wall.png", "images/people/boy.png", "images/people/girl.png",
                          "images/yard/tree.png"},
                         {});
    game.pictures.budget = 0;  // what is neither shown nor expected goes at once
    const std::map<std::string, std::vector<std::string>> shows = {
        {"start", {}},
        {"hall", {"images/hall/wall.png", "images/people/boy.png", "images/people/girl.png"}},
        {"yard", {"images/yard/tree.png", "images/people/boy.png"}}};
    std::vector<std::shared_ptr<const Picture>> shown;
    for (const auto& scene : shows) {
        const std::vector<std::string>& paths = scene.second;
        game.scenes.define(scene.first, [&game, &shown, &paths](Group& layer) -> Scene& {
            shown.clear();
            for (const std::string& path : paths) shown.push_back(game.pictures.load(path));
            return layer.add<Scene>();
        });
    }
    game.scenes.set_outlook("hall", {.pictures = {"images/hall/", "images/people/"}});
    game.scenes.set_outlook("yard",
                            {.pictures = {"images/yard/", "images/people/"}, .next = {"hall"}});
    const auto people_not_loaded = [&] { return game.pictures.not_loaded({"images/people/"}); };
    const auto visit = [&](const char* name) {
        game.scenes.remove(game.scenes.current_name());  // made afresh on its next visit
        return change_and_wishes(game, ahead, name);
    };
    visit("start");
    visit("hall");
    ASSERT_THAT(people_not_loaded(), IsEmpty());

    game.scenes.leave_out({"images/people/girl"}, "hall");
    EXPECT_THAT(visit("yard").first, ElementsAre("images/yard/tree.png"));
    EXPECT_THAT(people_not_loaded(), ElementsAre("images/people/girl.png"));

    // The hall's own pictures are kept while the yard leads to it; only the girl is read again.
    game.scenes.approach("hall");
    EXPECT_THAT(ahead.wished, ElementsAre("images/people/girl.png"));
    game.advance(frame_time);  // loaded as it is read, and kept for the change
    EXPECT_THAT(people_not_loaded(), IsEmpty());
    visit("hall");
    EXPECT_THAT(people_not_loaded(), IsEmpty());
    visit("yard");  // no longer left out
    EXPECT_THAT(people_not_loaded(), IsEmpty());
    game.shut_down();
}

// A scene may tell as it comes that it will show only one of two looks at once this time. Where our
// own threads read pictures ahead, the other look is let go, and neither read nor kept, until the
// scene is shown; then it is read and taken. Where the platform reads them, it is kept for the
// change.
TEST_F(SceneReadingTest, AScenesNarrowingHoldsItsOtherLookBackUntilItShows) {
    for (const int spare_threads : {1, 0}) {
        if (spare_threads > 0 && !can_start_threads) continue;
        SCOPED_TRACE(spare_threads);
        const bool narrows = spare_threads > 0;
        Engine& game =
            start({"images/hall/wall.png", "images/people/boy.png", "images/people/girl.png"},
                  {"start", "hall"}, spare_threads);
        game.pictures.budget = 0;  // what is neither shown nor expected goes at once
        game.scenes.set_outlook("start", {.next = {"hall"}});
        game.scenes.set_outlook("hall", {.pictures = {"images/hall/", "images/people/"}});
        int asked = 0;
        game.scenes.narrow("hall", [&asked] {
            ++asked;
            return std::vector<std::string>{"images/people/girl"};
        });
        const auto girl_held = [&] {
            return game.pictures.not_loaded({"images/people/girl"}).empty() ||
                   game.pictures.is_coming("images/people/girl.png");
        };
        change_and_wishes(game, ahead, "start");
        game.pictures.load("images/people/girl.png");  // cached, and in use nowhere

        game.scenes.approach("hall");
        bool held_ever = girl_held();
        bool held_throughout = held_ever;
        game.scenes.go_to("hall", 100ms);
        for (int frames = 0; frames < 100; ++frames) {
            game.advance(frame_time);
            if (!game.scenes.is_changing()) break;
            held_ever |= girl_held();
            held_throughout &= girl_held();
        }
        EXPECT_EQ(held_ever, !narrows);
        EXPECT_EQ(held_throughout, !narrows);
        for (int frames = 0; frames < 200 && !game.pictures.not_loaded({"images/people/"}).empty();
             ++frames) {
            std::this_thread::sleep_for(5ms);  // for the threads that read it
            game.advance(frame_time);
        }
        EXPECT_THAT(game.pictures.not_loaded({"images/people/"}), IsEmpty());
        EXPECT_EQ(asked, 1);  // once for the approach and its change

        change_and_wishes(game, ahead, "start");
        change_and_wishes(game, ahead, "hall");
        EXPECT_EQ(asked, 2);
        game.shut_down();
    }
}

TEST_F(PicturesTest, AMissingOrBrokenImageIsAnErrorLineAndAHarmlessDeadNode) {
    SKIP_UNLESS_DRAWING();
    write_file("broken-hd.png", "\x89PNG");
    const Census before = engine.census();
    Image& image = root.new_image("broken.png", {10, 10});
    auto& sprite = root.add<Sprite>(Sheet(engine, "missing.png", {{8, 8}, {8, 8}, {{0, 0}}}),
                                    std::vector<Sequence>{{"idle", {1}, 50ms}});
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("broken-hd.png"), HasSubstr("missing.png")));
    frame();
    sprite.play();
    root.tween(image, {.x = 5}, 10ms);
    image.to_front();
    image.destroy();
    EXPECT_FALSE(image.alive() || sprite.alive());
    EXPECT_EQ(engine.census(), before);
    EXPECT_THAT(engine.capture(&sprite).at(0, 88), is_about(0, 0, 0));
}

TEST_F(PicturesTest, ABrokenFontIsReportedOnceAndTheSystemFontStandsIn) {
    write_file("fonts/fonts.json", R"({"system": "OpenSans-Regular.ttf", "fancy": "fancy.ttf"})");
    write_file("fonts/fancy.ttf", "no font");
    const float width = root.new_text("Hello", {}).width;
    for (const char* font : {"fancy", "fancy", "unknown"}) {
        EXPECT_EQ(root.new_text("Hello", {.font = font}).width, width);
    }
    EXPECT_FALSE(root.add<BitmapText>("Hello", "absent", 20.0f).alive());
    EXPECT_THAT(take_errors(),
                ElementsAre(HasSubstr("fancy.ttf"), HasSubstr("unknown"), HasSubstr("absent")));
}

}  // namespace
}  // namespace dovrana
