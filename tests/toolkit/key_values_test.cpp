/*
 * Covers the text layer beneath the saved data: splitting, writing and reading numbers, the
 * key-value format, and the options record kept in it. The first tests call plain functions. The
 * later ones start a game, write documents by hand or through Database, and compare what comes
 * back. Parsing is held to the result of a standard stream, bit for bit. The record tests depend
 * on the game's clock, which stands at 1800000000 when a game starts.
 */
#include "support/bare_game.hpp"
#include "support/bits.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>

namespace dovrana {
namespace {

using namespace testing;

// At most one empty field goes at each end. "~~a~~b~~" has seven raw fields, two empty ones at
// each end and one in the middle; dropping the first and the last leaves five. Empty text is a
// single empty field, so nothing remains. Without a separator argument the text is cut at spaces.
TEST(Split, DropsOnlyAnEmptyFirstOrLastField) {
    EXPECT_THAT(split("a~b~", "~"), ElementsAre("a", "b"));
    EXPECT_THAT(split("~a", "~"), ElementsAre("a"));
    EXPECT_THAT(split("~~a~~b~~", "~"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("a<=>b", "<=>"), ElementsAre("a", "b"));
    EXPECT_THAT(split("a b"), ElementsAre("a", "b"));
    EXPECT_THAT(split("", "~"), IsEmpty());
}

TEST(Numbers, AreWrittenShortAndReadOnlyWhenWhole) {
    EXPECT_EQ(format_number(42.0), "42");
    EXPECT_EQ(format_number(1800000000.0), "1800000000");
    // A double is written with at most 14 significant digits, so a fraction such as 1/3 loses its
    // last bits when it is saved.
    EXPECT_EQ(format_number(1.0 / 3), "0.33333333333333");
    EXPECT_EQ(format_number(1e20), "1e+20");
    // A float gets the shortest digits that still name the same float: 0.3f widened to double and
    // cut to 14 digits would give 0.30000001192093. The exponent form is taken only where it is
    // shorter: "1e+05" beats "100000", while 0.001 stays plain because "1e-03" is equally long.
    // Floats near 123456789 lie 8 apart, hence 123456792.
    const std::pair<float, std::string_view> floats[] = {
        {0.3f, "0.3"},        {-2.25f, "-2.25"},           {0.0f, "0"},
        {100000.0f, "1e+05"}, {123456.0f, "123456"},       {0.0001f, "1e-04"},
        {0.001f, "0.001"},    {123456789.0f, "123456792"}, {3e38f, "3e+38"},
    };
    for (const auto& [number, text] : floats) EXPECT_EQ(format_number(number), text) << text;

    EXPECT_EQ(parse_number("-.5"), -0.5);
    EXPECT_EQ(parse_number("1E3"), 1000);
    EXPECT_EQ(parse_number("-0"), 0);
    // The whole text has to be a number, so stray spaces, a leading plus, hexadecimal, "inf" and
    // "nan" are refused. A value beyond the range of a double, such as 1e400 or 1e-400, gives no
    // result rather than infinity or zero.
    for (const std::string_view bad : {"", "-", "+1", " 1", "1 ", "0x10", "1e", "1,5", "inf", "nan",
                                       "1e400", "1e-400", "12abc", "1.2.3"}) {
        EXPECT_EQ(parse_number(bad), std::nullopt) << bad;
    }
}

/// How the game read numbers with a stream of the "C" locale, which the reader must keep to the
/// bit.
std::optional<double> streamed(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // The classic locale fixes the decimal point; otherwise a changed global locale could alter
    // the expected values.
    stream.imbue(std::locale::classic());
    double number = 0;
    // Streams skip leading spaces by default, so noskipws is needed for " 1" to fail.
    stream >> std::noskipws >> number;
    // A successful read may stop early: "1.2.3" yields 1.2 and leaves ".3". Only a read that
    // reaches the end of the text counts.
    if (!stream || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return number;
}

TEST(Numbers, AreReadToTheBitAsAStreamReadsThem) {
    // Several texts sit where rounding is decided. 9007199254740993 is 2^53 + 1, halfway between
    // two doubles, and goes to the even one, 9007199254740992. The long 1.000… text lies just
    // under the midpoint between 1 and the next double, so it must become 1. Values around 1e-310
    // and below are subnormal.
    for (const std::string_view text : {"0",
                                        "1",
                                        "-1",
                                        "1.",
                                        ".5",
                                        "007",
                                        "0.1",
                                        "0.30000000000000004",
                                        "123456789012345678901234",
                                        "1e308",
                                        "1.7976931348623157e308",
                                        "2.2250738585072014e-308",
                                        "4.9e-324",
                                        "1e-310",
                                        "2.4703282292062328e-324",
                                        "9007199254740993",
                                        "1.00000000000000011102230246251565404",
                                        "0.000000000000000000000000000000000000001",
                                        "1E+3",
                                        "-2.5e-3",
                                        "3.14159265358979323846",
                                        "1e",
                                        "1e+",
                                        "1.2.3",
                                        "1..2",
                                        ".",
                                        "-.",
                                        "1e5e5",
                                        "1p3",
                                        "12abc",
                                        "1,5"}) {
        const auto read = parse_number(text);
        const auto expected = streamed(text);
        // Stops the test on a mismatch, because the comparison below dereferences both results
        // after testing only one.
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (read) {
            // Comparing bits also catches a wrong sign of zero, which == would let through.
            EXPECT_EQ(bits_of<std::uint64_t>(*read), bits_of<std::uint64_t>(*expected)) << text;
        }
    }
}

TEST(KeyValueFormat, WritesEveryKindOfValueAndReadsItBack) {
    // One value of each kind, plus a numeric key and a nested table. The text carries no type
    // marks, so decoding must tell a boolean, a number and a string apart by their spelling, and
    // turn the key "3" back into a number for the tables to be equal.
    const KeyValues table{.values = {{"a", true}, {"b", 1800000000.0}, {"c", "x"}, {3.0, 0.5}},
                          .tables = {{"d", {{"e", 1.0}, {"f", false}}}}};
    // The order of the entries is not promised, so the text is split and compared as a set.
    EXPECT_THAT(split(table.encode(), "~"),
                UnorderedElementsAre("a<=>true", "b<=>1800000000", "c<=>x", "3<=>0.5", "d:e<=>1",
                                     "d:f<=>false"));
    EXPECT_EQ(KeyValues::decode(table.encode()), table);
    // Only the text is checked here: 14 digits do not read back as exactly 1/3, so a round trip
    // would not compare equal.
    const KeyValues third{.values = {{"third", 1.0 / 3}}};
    EXPECT_EQ(third.encode(), "third<=>0.33333333333333~");
}

TEST(KeyValueFormat, ReadsBrokenPiecesAsFarAsTheyGo) {
    const KeyValues expected{.values = {{"a", 1.0}, {"b", "nan"}, {"c", "12x"}},
                             .tables = {{"d", {{"e", 2.0}}}}};
    // Piece by piece: "a<=>1<=>2" keeps 1 and ignores the rest; "empty<=>", "bare" and ":" yield
    // no entry; "nan" and "12x" are not whole numbers and stay strings; "d:e<=>2:3" gives 2 in
    // table d. One broken piece never spoils its neighbours.
    EXPECT_EQ(KeyValues::decode("~~a<=>1<=>2~empty<=>~bare~:~b<=>nan~d:e<=>2:3~c<=>12x"), expected);
}

using OptionsRecord = BareGameTest;

TEST_F(OptionsRecord, AMissingFileSaysSo) {
    Context& context = start();
    // Discards whatever the start printed, so that the exact match below sees only the output of
    // Load.
    take_printed();
    EXPECT_FALSE(context.load_save.Load());
    EXPECT_THAT(take_printed(), ElementsAre("No data to load yet."));
}

TEST_F(OptionsRecord, AFileChangedFromOutsideIsReadAnew) {
    Context& context = start();
    // Each pass overwrites both documents behind the game's back, with a date unlike the one
    // before, so a copy kept from the previous pass would show.
    for (const int date : {5, 6, 5}) {
        write_document("options.data", "gift_last_show_date<=>" + std::to_string(date) + "~");
        EXPECT_EQ(context.database.getGift(), date);
        write_document("table.json", R"({"a": )" + std::to_string(date) + "}");
        EXPECT_EQ(context.utils.loadTable("table.json"), nlohmann::json({{"a", date}}));
    }
}

TEST_F(OptionsRecord, IsCreatedOnceAndKeepsOneFieldWhenAnotherIsSet) {
    Database& database = start().database;
    EXPECT_TRUE(database.new_record());
    // If the second new_record() wrote the record afresh, the date below would be 1800000010
    // instead of 1800000000.
    game->system.pass(10s);
    EXPECT_TRUE(database.new_record());
    EXPECT_THAT(
        split(read_document("options.data"), "~"),
        UnorderedElementsAre("rate_dialog_choice<=>1", "rate_dialog_first_show_date<=>1800000000"));
    EXPECT_FALSE(database.getGift());

    database.setGift(5);
    // Setting the dialog fields must rewrite the record without losing the gift date stored just
    // before.
    database.setRateDialog(RateChoice::rated, 6);
    EXPECT_EQ(database.getGift(), 5);
    EXPECT_THAT(database.getRateDialog(), FieldsAre(RateChoice::rated, 6));
}

TEST_F(OptionsRecord, MendsABadFieldAndKeepsTheOthers) {
    Database& database = start().database;
    // "soon" is no date and is replaced by the current time. The valid choice and the unrelated
    // "later" table must survive the rewrite.
    write_document("options.data",
                   "rate_dialog_choice<=>2~rate_dialog_first_show_date<=>soon~later:a<=>1~");
    database.new_record();
    EXPECT_THAT(split(read_document("options.data"), "~"),
                UnorderedElementsAre("rate_dialog_choice<=>2", "later:a<=>1",
                                     "rate_dialog_first_show_date<=>1800000000"));

    // Getters tolerate bad fields one at a time: choice 7 reads as ask_again while the date 9
    // beside it is kept, and a gift date of 1e300 counts as none.
    write_document("options.data",
                   "rate_dialog_choice<=>7~rate_dialog_first_show_date<=>9~"
                   "gift_last_show_date<=>1e300~");
    EXPECT_THAT(database.getRateDialog(), FieldsAre(RateChoice::ask_again, 9));
    EXPECT_FALSE(database.getGift());
}

}  // namespace
}  // namespace dovrana
