/*
 * Checks how Deployment lays JSON documents over each other and reads values by dotted paths. Each
 * merge() adds to what earlier ones left, and text(), texts() and number() look at the result. A
 * path that does not fit the kind asked for reads as empty, while a document that does not fit
 * makes merge() throw.
 */
#include "platform/deployment.hpp"

#include <gmock/gmock.h>

namespace dovrana {
namespace {

using namespace testing;

// Objects merge key by key, so "web" and "every" survive a second document that lacks them. The
// list ["1", "2"] becomes ["9"], not a list of three.
TEST(Deployment, MergesDeeplyAndReplacesLists) {
    Deployment deployment;
    deployment.merge(R"({"hosts": {"web": "a.example"}, "ads": {"ids": ["1", "2"], "every": 3}})");
    deployment.merge(R"({"hosts": {"house_ads": "b.example:81"}, "ads": {"ids": ["9"]}})");
    EXPECT_EQ(deployment.text("hosts.web"), "a.example");
    EXPECT_EQ(deployment.text("hosts.house_ads"), "b.example:81");
    EXPECT_THAT(deployment.texts("ads.ids"), ElementsAre("9"));
    EXPECT_EQ(deployment.number("ads.every"), 3);
}

// 4294967297 is 2^32 + 1 and would read as 1 if it were cut to 32 bits.
TEST(Deployment, APathOfAnotherKindReadsEmpty) {
    Deployment deployment;
    deployment.merge(R"({"half": 0.5, "huge": 4294967297, "mixed": ["a", 1]})");
    for (const char* path : {"", ".", "hosts", "hosts.web.x", "half", "huge", "mixed", "mixed.0"}) {
        EXPECT_EQ(deployment.text(path), "") << path;
        EXPECT_THAT(deployment.texts(path), IsEmpty()) << path;
        EXPECT_EQ(deployment.number(path), std::nullopt) << path;
    }
}

TEST(Deployment, ABadDocumentIsOneLineAndChangesNothing) {
    Deployment deployment;
    // The key holds a line break. A later document gives it another kind of value, and the message
    // about that must still be one line.
    deployment.merge(R"({"two\nlines": 1})");
    for (const std::string& document : std::vector<std::string>{
             "", "[]", "{\n", "{\"a\": \"\xff\"}", R"({"a": 1e999})", R"({"two\nlines": ""})",
             R"({"ca_file": "x", "hosts": []})", R"({"hosts": {"web": null}})",
             R"({"ca_file": "x", "system": {"environment": "phone"}})",
             R"({"system": {"android_api_level": 1.5}})",
             "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
             "{}" + std::string(2'000'000, ' ')}) {
        EXPECT_THAT([&] { deployment.merge(document); },
                    ThrowsMessage<std::runtime_error>(Not(HasSubstr("\n"))))
            << document.substr(0, 60);
        // Some of the documents begin with a good ca_file and fail further on, so nothing may be
        // taken over before the whole document has been checked.
        EXPECT_EQ(deployment.text("ca_file"), "");
    }
}

}  // namespace
}  // namespace dovrana
