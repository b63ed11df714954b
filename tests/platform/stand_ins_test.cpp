/*
 * Checks the replacements used where there is no network or drawing: requests are kept until the
 * next poll, which answers them with errors, and a picture can be presented but not captured.
 */
#include "platform/stand_ins.hpp"

#include <gmock/gmock.h>

#include <stdexcept>

namespace dovrana {
namespace {

using namespace testing;

TEST(NoNetwork, AnswersEachRequestThatIsLeftOnceAtTheNextPollAndAlwaysAsAnError) {
    NoNetwork http;
    const Http::Id kept = http.start({.url = "https://a.example/kept"});
    const Http::Id cancelled = http.start({.url = "https://a.example/cancelled"});
    EXPECT_NE(kept, cancelled);
    // Cancelled before any poll, so the request must leave no answer behind, not even an error.
    http.cancel(cancelled);

    const std::vector<Http::Answer> answers = http.poll();
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].id, kept);
    EXPECT_TRUE(answers[0].response.is_error());
    EXPECT_FALSE(answers[0].response.ok());
    EXPECT_THAT(http.poll(), IsEmpty());
}

TEST(NoDrawing, ShowsNothingAndCannotBeReadBack) {
    NoDrawing renderer;
    const DrawList picture{.width = 2, .height = 2};
    renderer.present(picture);
    EXPECT_THROW(renderer.capture(picture), std::runtime_error);
}

}  // namespace
}  // namespace dovrana
