/*
 * Checks the table of sounds against the real sound files and checks how voice events map to their
 * recordings. The first test plays everything through a running game for two file types. The
 * second needs no game: it builds the table directly and asks event_sounds for the members of each
 * group.
 */
#include "harness/harness.hpp"

#include <gmock/gmock.h>

namespace dovrana {
namespace {

using namespace testing;

TEST(SoundTable, EveryEntryLoadsAndPlaysFromTheBakedFiles) {
    for (const auto& [target, type] : {std::pair{Target::play, ".ogg"}, {Target::itunes, ".caf"}}) {
        Harness game({.scene = "", .target = target, .modules = {}});
        Sounds& sounds = game.context.sounds;
        // Adding or removing a sound means changing this number; a mismatch ends the test before
        // anything is played.
        ASSERT_EQ(sounds.sounds_def.size(), 152);
        // These two names are played along with the names from the table.
        std::vector<std::string> names{"button_sound", "bg_music"};
        for (const auto& [name, def] : sounds.sounds_def) names.push_back(name);

        for (const std::string& name : names) {
            const Playback playback = sounds.play_sound(name);
            game.frame();
            // Exactly one sound may be playing, and from a file of the target's type. Each one is
            // therefore stopped before the next starts.
            EXPECT_THAT(game.engine.audio.playing(), ElementsAre(EndsWith(type))) << name;
            playback.stop();
        }
        EXPECT_THAT(game.system.errors, IsEmpty());
    }
}

TEST(SoundTable, EachEventHasItsGroup) {
    // No takes: the one sound of that very name. A "?" is the letter of the body.
    const struct {
        std::string event, sound;
        int boy_takes = 0, girl_takes = 0;
    } groups[] = {
        {"ah_25", "?_ah_25", 2, 2},
        {"hello_sad_25", "?_hello_sad_25", 6, 3},
        {"no_25", "?_no_25", 4, 4},
        {"loosing_20", "?_no_25", 4, 4},
        {"loosing_15", "?_no_25", 4, 4},
        {"ooo_40", "?_ooo_40", 1, 4},
        {"smile_55", "?_smile_55", 2, 2},
        {"uou_15", "?_uou_15", 2, 4},
        {"yea_35", "?_yea_35", 3, 4},
        {"sip_30", "sip_30", 5, 5},
        {"scratch", "scratch", 1, 1},
        {"oh_20", "?_oh_20"},
        {"mmm_60", "?_mmm_60"},
        {"breath_out_15", "?_breath_out"},
        {"deep_breath_70", "?_deep_breath_70"},
        {"deep_breath_35", "deep_breath_35"},
        {"nose_breath_13", "nose_breath_13"},
        {"respirator_breath_60", "respirator_breath_60"},
        {"booger_out", "booger_out"},
        {"booger_in_15", "booger_in_15"},
    };
    const auto table = make_sound_table(".ogg");
    // Each row is tried for both bodies. For "ah_25" and 'b' the pattern "?_ah_25" becomes
    // "b_ah_25", and its two takes give b_ah_25_01 and b_ah_25_02. A pattern without "?" yields
    // the same sounds for both, and the "loosing" events borrow those of "no_25".
    for (auto [event, pattern, boy_takes, girl_takes] : groups) {
        for (const auto& [body, takes] : {std::pair{'b', boy_takes}, {'g', girl_takes}}) {
            std::string sound = pattern;
            std::replace(sound.begin(), sound.end(), '?', body);
            std::vector<std::string> members;
            for (int take = 1; take <= takes; ++take) members.push_back(numbered(sound, take));
            if (takes == 0) members = {sound};
            // The inner parentheses matter: body + "_" alone would add a char to a pointer instead
            // of joining text.
            EXPECT_EQ(event_sounds(table, body + ("_" + event)), members) << body << '_' << event;
        }
    }
    EXPECT_THAT(event_sounds(table, "tissue"), ElementsAre("tissue"));
    // None of these is an event: a body letter alone, a body before an event that has none, a
    // missing body, and a single take instead of its group.
    for (const char* other : {"", "b_", "b_tissue", "ah_25", "b_ah_25_01", "b_pump_breath_23"}) {
        EXPECT_THAT(event_sounds(table, other), IsEmpty()) << other;
    }
}

}  // namespace
}  // namespace dovrana
