/*
 * Runs a CurlHttp client against servers on the loopback interface and checks what comes back. A
 * test routes paths on the fixture's server, sends requests through get(), and then looks at the
 * response or at the requests the server noted. Answers come out of poll() alone, so get() starts
 * a request and polls until something arrives. Tests of encrypted connections start servers and
 * clients of their own, because the client is given its certificate file when it is made.
 */
#include "platform/desktop/curl_http.hpp"

#include "support/loopback_server.hpp"
#include "support/scoped_variable.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace dovrana::desktop {
namespace {

using namespace std::chrono_literals;
using enum LoopbackServer::Delivery;
using enum LoopbackServer::Security;

// Polls up to 20,000 times with a millisecond between, so it gives up after 20 seconds at the
// earliest, with a failed test and an empty response. It takes the first answer that arrives,
// whoever it belongs to, so no other request may be due an answer meanwhile.
HttpResponse get(Http& http, const HttpRequest& request) {
    const Http::Id id = http.start(request);
    for (int round = 0; round < 20'000; ++round) {
        for (const Http::Answer& answer : http.poll()) {
            // An answer to a cancelled request would show up here as a foreign id.
            EXPECT_EQ(answer.id, id);
            return answer.response;
        }
        std::this_thread::sleep_for(1ms);
    }
    ADD_FAILURE() << "no answer from " << request.url;
    return {};
}

// The location is sent just as given, so it may be relative or name another scheme.
LoopbackServer::Reply redirect(const std::string& location) {
    return {.status = 302, .body = "moved", .headers = {{"Location", location}}};
}

// Members end in reverse order, so the client goes while its server is still there, even with a
// request open.
struct CurlHttpTest : testing::Test {
    LoopbackServer server;
    CurlHttp http{""};
};

TEST_F(CurlHttpTest, BringsStatusHeadersAndBodyPastAnyProxy) {
    // Nothing is expected to answer at port 1, and the exceptions name only another host. A client
    // that heeded these variables would therefore fail here.
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable exceptions("no_proxy", "elsewhere.example");
    // The length is given because the string would otherwise end at the zero byte.
    const std::string body("a\0b", 3);
    server.route("/file", {.body = body, .headers = {{"X-Version", "7"}}});

    HttpResponse response = get(http, {server.url("/file")});
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, body);
    // Sent as X-Version, found in lower case: header names are folded.
    EXPECT_EQ(response.headers["x-version"], "7");

    response = get(http, {server.url("/missing")});
    // A 404 is a whole answer, so it is no error, though it is not ok() either.
    EXPECT_FALSE(response.is_error());
    EXPECT_EQ(response.status, 404);
    EXPECT_TRUE(http.poll().empty());
}

// The path is neither collapsed nor escaped twice: "/a/../b" and "%41" stay. A space becomes %20,
// the two bytes of é become %C3%A9, and # becomes %23 instead of starting a fragment. The line
// break becomes %0D%0A, so what follows it stays in the target and forms no header.
TEST_F(CurlHttpTest, EscapesOnlyWhatCannotStandInARequestLine) {
    get(http, {server.url("/a/../b c?token=x+/y==&p=%41|[1]&name=é #1\r\nHost: evil")});
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target,
              "/a/../b%20c?token=x+/y==&p=%41|[1]&name=%C3%A9%20%231%0D%0AHost:%20evil");
}

TEST_F(CurlHttpTest, AnAddressWithoutAWebHostFailsAtTheNextPoll) {
    for (const std::string& url :
         std::vector<std::string>{"", "https://", "https:///path", "https://:443/x", "http://?q",
                                  "http://user@/x", "file:///etc/passwd", server.host(),
                                  "http:///" + server.host(), "ftp://" + server.host()}) {
        // start() does not report the bad address itself; the failure waits for the next poll, as
        // other answers do.
        http.start({url});
        const auto answers = http.poll();
        ASSERT_EQ(answers.size(), 1u) << url;
        EXPECT_EQ(answers[0].response.error, "The address names no web host") << url;
    }
}

// The limit is inclusive: 100,000 bytes pass with max_bytes = 100,000 and fail with 99,999. A
// timeout of 0 ms must end the request too, although libcurl itself takes 0 to mean no limit.
TEST_F(CurlHttpTest, AnythingButAWholeAnswerIsAnError) {
    server.route("/big", {.body = std::string(100'000, 'x')});
    server.route("/cut", {.body = "half", .delivery = cut_off});
    server.route("/silent", {.delivery = never});
    EXPECT_TRUE(get(http, {.url = server.url("/big"), .max_bytes = 100'000}).ok());

    for (const HttpRequest& request :
         std::vector<HttpRequest>{{.url = server.url("/big"), .max_bytes = 99'999},
                                  {.url = server.url("/cut")},
                                  {.url = server.url("/silent"), .timeout = 50ms},
                                  {.url = server.url("/silent"), .timeout = 0ms},
                                  {.url = "http://127.0.0.1:1/"}}) {
        const HttpResponse response = get(http, request);
        EXPECT_TRUE(response.is_error()) << request.url;
        // What had arrived before the failure, such as "half", is not handed over.
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(CurlHttpTest, ACancelledRequestIsNeverAnsweredAndHoldsUpNoOther) {
    server.route("/silent", {.delivery = never});
    server.route("/quick", {.body = "here"});
    // This request has failed already and its answer waits for a poll; cancelling must take that
    // back as well.
    http.cancel(http.start({"https:///path"}));
    http.cancel(http.start({server.url("/quick")}));
    const Http::Id waiting = http.start({server.url("/silent")});
    http.start({server.url("/silent")});  // still in flight when the client goes

    EXPECT_EQ(get(http, {server.url("/quick")}).body, "here");
    http.cancel(waiting);
    // Cancelling an id a second time must do nothing.
    http.cancel(waiting);
    EXPECT_EQ(get(http, {server.url("/quick")}).body, "here");
}

TEST_F(CurlHttpTest, ChecksTheCertificateAndItsHost) {
    LoopbackServer secure(tls);
    secure.route("/", {.body = "secret"});
    CurlHttp trusting(secure.ca_file());
    const LoopbackServer another(tls);
    CurlHttp trusting_another(another.ca_file());
    // Keeps the colon and port of host() and puts another name in front, so the same server is
    // reached under a name its certificate must not match.
    const std::string by_other_name =
        "https://localhost" + secure.host().substr(secure.host().find(':')) + "/";

    EXPECT_TRUE(get(http, {secure.url("/")}).is_error());
    EXPECT_TRUE(get(trusting_another, {secure.url("/")}).is_error());
    EXPECT_TRUE(get(trusting, {by_other_name}).is_error());
    // The refusals came before any request was sent. This has to be checked ahead of the next
    // line, which does send one.
    EXPECT_TRUE(secure.requests().empty());
    EXPECT_EQ(get(trusting, {secure.url("/")}).body, "secret");
}

TEST_F(CurlHttpTest, FollowsAFewRedirectsButNeverToLessSafety) {
    LoopbackServer secure(tls);
    CurlHttp client(secure.ca_file());
    // The way leads from http to https, then on by a relative address: "end#part" seen from
    // /relative is /end, and the fragment is not sent.
    server.route("/up", redirect(secure.url("/relative")));
    secure.route("/relative", redirect("end#part"));
    secure.route("/end", {.body = "arrived"});

    const HttpResponse response = get(client, {server.url("/up")});
    EXPECT_EQ(response.body, "arrived");
    // Headers of the redirects passed on the way must not mix with those of the last answer.
    EXPECT_FALSE(response.headers.contains("location"));

    // It leads to itself, so only a limit on the number of redirects ends it.
    server.route("/loop", redirect("/loop"));
    server.route("/local", redirect("file:///etc/passwd"));
    server.route("/up_and_down", redirect(secure.url("/down")));
    secure.route("/down", redirect(server.url("/exposed")));
    for (const char* path : {"/loop", "/local", "/up_and_down"}) {
        EXPECT_TRUE(get(client, {server.url(path)}).is_error()) << path;
    }
    // An error alone would not show that the last step, from https back to http, was never
    // requested.
    for (const auto& request : server.requests()) EXPECT_NE(request.path, "/exposed");
}

}  // namespace
}  // namespace dovrana::desktop
