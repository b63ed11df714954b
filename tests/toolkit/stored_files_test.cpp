/*
 * Checks what becomes of the game's files when their content is bad or the disk fails. The early
 * tests plant or save a text and compare what the session or the table functions make of it with
 * the JSON expected. A later one holds `readTable` against `decode_table` on the same file, value
 * types included. The last ones make the disk fail at one point after another and look at what
 * each save left behind.
 */
#include "support/bare_game.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace dovrana {
namespace {

using namespace testing;

using nlohmann::json;

using SessionRecord = BareGameTest;

// One record mixes several ways to be bad. The queue `[2, 4]` loses only its 4, though
// `suggestions` may keep one; a volume of 9, a text for a switch and an index of 1.5 end up as
// 0.5, true and 1. `first_day_rate` goes without a replacement, but the unknown `later` is written
// back untouched.
TEST_F(SessionRecord, KeepsItsGoodFieldsAndUnknownMembersAndDropsTheBadOnes) {
    write_document("session.dat", R"({
        "suggestions": [4, 1], "vacation_suggestions": [2, 4], "music": false, "sound": "no",
        "music_volume": 9, "sound_volume": 0.25, "music_index": 1.5, "show_video": 0,
        "language_index": 3, "first_run": 1700000000, "first_day_rate": 2, "later": {"a": [1]}})");
    ASSERT_TRUE(start().utils.saveSession());
    EXPECT_EQ(json::parse(read_document("session.dat")), json::parse(R"({
        "suggestions": [4, 1], "vacation_suggestions": [2], "music": false, "sound": true,
        "music_volume": 0.5, "sound_volume": 0.25, "music_index": 1, "show_video": true,
        "notifications": true, "gpgs": true,
        "language_index": 3, "first_run": 1700000000, "later": {"a": [1]}})"));
}

TEST_F(SessionRecord, TakesNoQueueAndNoDateThatTheGameCannotUse) {
    for (const std::string bad :
         {"[7]", "[0]", "[1.5]", R"(["1"])", "[[1]]", "{}", R"("today")", "-1", "1e300"}) {
        // Each text stands in both fields. -1 and 1e300 are numbers, yet no dates that the record
        // accepts, so `first_run` falls back to the host's epoch. A false `sound` proves that the
        // rest was still read, since its fallback is true.
        write_document("session.dat", std::string(R"({"sound": false, "suggestions": )")
                                          .append(bad)
                                          .append(R"(, "first_run": )")
                                          .append(bad)
                                          .append("}"));
        const Session& session = start().session;
        EXPECT_THAT(session.suggestions, IsEmpty()) << bad;
        EXPECT_EQ(session.first_run, options.host.epoch) << bad;
        EXPECT_FALSE(session.sound) << bad;
    }
}

TEST(Tables, AreReadOnlyWholeAndNoDeeperThanSixtyFourLevels) {
    const auto nested = [](int depth, const std::string& inside) {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    const std::string brackets_in_texts = R"(["[[{\"[{", "]]"])";
    // 63 brackets around an object make 64 levels, the deepest accepted. Brackets within strings
    // add none, even after an escaped quote, so a depth count has to follow the quoting.
    for (const std::string& good : {nested(64, ""), nested(63, R"({"a": "[[[[\"{{"})"),
                                    nested(62, brackets_in_texts), std::string(R"({"a": 1})")}) {
        const auto table = decode_table(good);
        ASSERT_TRUE(table.has_value()) << good;
        EXPECT_EQ(*table, json::parse(good)) << good;
    }
    // 64 brackets around `{}` are 65 levels, one too many. From `[1] [2]` on it is the shape that
    // is refused: two roots, a missing bracket, a bare value, no text.
    for (const std::string& bad :
         {nested(65, ""), nested(64, "{}"), nested(70, "1") + "]", std::string("[1] [2]"),
          std::string("[1"), std::string("7"), std::string(R"("[]")"), std::string()}) {
        EXPECT_FALSE(decode_table(bad).has_value()) << bad;
    }
}

using JsonFiles = BareGameTest;

TEST_F(JsonFiles, AreWrittenToTheDocumentsAndReadFromEitherFolder) {
    write_file("table.json", "[1]");
    Utils& utils = start().utils;
    EXPECT_FALSE(utils.fileExists("table.json"));
    EXPECT_FALSE(utils.loadTable("table.json").has_value());
    EXPECT_THROW(utils.fileExists(""), std::invalid_argument);

    const json table{{"text", std::string(100, '[') + "\"\\"}};
    EXPECT_TRUE(utils.saveTable(table, "table.json"));
    EXPECT_EQ(utils.loadTable("table.json").value(), table);
    EXPECT_EQ(utils.loadTable("table.json", Directory::resources).value(), json::array({1}));
    EXPECT_TRUE(utils.saveTable({{"text", "\xff"}}, "table.json"));
    EXPECT_FALSE(utils.saveTable(table, "../table.json"));
}

TEST_F(JsonFiles, ATableReadWithoutACopyStaysAsTheFileWasWhenRead) {
    Utils& utils = start().utils;
    EXPECT_EQ(utils.readTable("table.json"), nullptr);
    ASSERT_TRUE(utils.saveTable({{"n", 1}}, "table.json"));
    const auto first = utils.readTable("table.json");
    EXPECT_EQ(utils.readTable("table.json"), first);  // the same text, the same table

    // A later save must not alter a table already handed out: `first` keeps its 1, and only a new
    // `readTable` brings the 2.
    ASSERT_TRUE(utils.saveTable({{"n", 2}}, "table.json"));
    const auto second = utils.readTable("table.json");
    EXPECT_EQ(*first, json({{"n", 1}}));
    EXPECT_EQ(*second, json({{"n", 2}}));
    ASSERT_TRUE(utils.saveTable(3, "table.json"));
    EXPECT_EQ(utils.readTable("table.json"), nullptr);
    EXPECT_EQ(*second, json({{"n", 2}}));
}

/// With the type of every value, which comparing tables leaves out: 1 and 1.0 compare equal.
std::string typed(const json& value) {
    // An `int` of 1 is signed in memory, while the library's parser reads the text `1` as
    // unsigned; the leading type number tells them apart.
    std::string text = std::to_string(static_cast<int>(value.type())) + ":";
    if (!value.is_structured())
        return text + value.dump(-1, ' ', false, json::error_handler_t::replace);
    for (const auto& [key, member] : value.items()) text += key + "=" + typed(member) + ",";
    return text;
}

TEST_F(JsonFiles, AreReadAfterTheirSaveAsTheirTextDecodes) {
    Utils& utils = start().utils;
    const auto nested = [](int depth) {
        // Wrapping with `json::array` adds a level on each turn; a braced list of one table can be
        // taken as a copy of it.
        json table = json::array();
        for (int level = 1; level < depth; ++level) table = json::array({table});
        return table;
    };
    const std::vector<json> tables{
        {{"whole", 1}, {"unsigned", 2u}, {"negative", -3}, {"float", 2.0}, {"zero", -0.0}},
        {{"nan", std::nan("")}, {"infinite", HUGE_VAL}},
        {{"letters", "caf\xc3\xa9 \xf0\x9f\x90\x9d a\tb\n"}, {"caf\xc3\xa9", json::array()}},
        {{"broken", "\xff"}},
        {{"surrogate", "\xed\xa0\x80"}},
        {{"overlong", "\xc0\xaf"}},
        {{"cut short", "\xe2\x82"}},
        {{"\xf5\x80\x80\x80", 1u}},
        nested(64),
        nested(65),
        {{"deep", nested(63)}},
        {{"deep", nested(64)}},
    };
    for (const json& table : tables) {
        ASSERT_TRUE(utils.saveTable(table, "table.json")) << typed(table);
        const auto read = utils.readTable("table.json");
        const auto decoded = decode_table(read_document("table.json"));
        ASSERT_EQ(read != nullptr, decoded.has_value()) << typed(table);
        if (read) {
            EXPECT_EQ(typed(*read), typed(*decoded)) << typed(table);
        }
    }
}

/// Saves each kind of file with one value and then with another.
class FailingSaves : public BareGameTest {
protected:
    using Save = std::function<bool(int)>;

    /// Tries `fault(1)`, `fault(2)` and on, until `passed` says that the save got by it.
    void try_faults(const std::function<void(int)>& fault,
                    const std::function<bool(bool)>& passed) {
        // The text of value 2 is kept as `fresh`. Each round writes value 1, sets fault n and
        // saves 2 over it, so a refused save must leave the text of 1 and a successful one that of
        // 2. The rounds end once `passed` finds that the fault no longer got in the way.
        Context& context = start();
        const std::map<std::string, Save> saves{
            {"session.dat",
             [&](int value) {
                 context.session.suggestions = {value};
                 return context.utils.saveSession();
             }},
            {"coins.dat",
             [&](int value) {
                 return context.utils.saveTable({{"coins", value}}, "coins.dat");
             }},
            {"data.txt",
             [&](double value) {
                 return context.load_save.Save({.values = {{"key", value}}});
             }},
            {"options.data", [&](int value) { return context.database.setGift(value); }},
        };
        for (const auto& [name, save] : saves) {
            ASSERT_TRUE(save(2));
            const std::string fresh = read_document(name);
            int refusals = 0;
            for (int n = 1; n < 1000; ++n) {
                ASSERT_TRUE(save(1));
                const std::string old = read_document(name);
                fault(n);
                const bool saved = save(2);
                // `passed` may ask the disk whether it failed, so it runs before `heal`; the file
                // is read after it, on a working disk.
                const bool was_last = passed(saved);
                disk.heal();
                ASSERT_EQ(read_document(name), saved ? fresh : old) << name << ", fault " << n;
                refusals += !saved;
                if (was_last) break;
            }
            EXPECT_GE(refusals, 4) << name;
        }
        // One file for each kind of save and nothing else: a refused save may leave no temporary
        // file in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game->documents),
                                std::filesystem::directory_iterator()),
                  4);
    }
};

TEST_F(FailingSaves, LeaveTheOldFileOrTheNewWhicheverCallFails) {
    try_faults([this](int n) { disk.fail_call(n); }, [this](bool) { return !disk.has_failed(); });
}

TEST_F(FailingSaves, LeaveTheOldFileWhereverTheDiskRunsFull) {
    // Long files are tried in strides, short ones byte by byte.
    try_faults([this](int n) { disk.fill_after(n < 6 ? n - 1 : n * n); },
               [](bool saved) { return saved; });
}

TEST_F(FailingSaves, AtTheFirstStartLeaveNoRecordOrAWholeOne) {
    // Round 1 runs in any case, as no call has failed yet; the loop then ends with the first start
    // that never reached call n. Removing the record makes each start a first one.
    for (int n = 1; n == 1 || disk.has_failed(); ++n) {
        std::filesystem::remove(options.host.documents / "session.dat");
        disk.fail_call(n);
        const Context& context = start();
        EXPECT_EQ(context.session.first_run, options.host.epoch);
        if (!context.utils.fileExists("session.dat")) continue;
        EXPECT_EQ(json::parse(read_document("session.dat")), context.session.to_json()) << n;
    }
}

}  // namespace
}  // namespace dovrana
