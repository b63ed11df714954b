/*
 * Checks that a download belongs to the scene that asked for it: "left" is removed while its
 * request is in flight, "kept" stays, and only the latter gets its callback and its file.
 */
#include "support/engine_fixture.hpp"
#include "support/loopback_server.hpp"

namespace dovrana {
namespace {

using namespace testing;
using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, ASceneLeftWithARequestInFlightNeverHearsOfIt) {
    LoopbackServer server;
    server.route("/answer", {.body = "hello"});
    std::vector<std::string> heard;
    for (const std::string name : {"left", "kept"}) {
        engine.scenes.define(name, [&, name](Group& layer) -> Scene& {
            auto& scene = layer.add<Scene>();
            engine.network.download(scene, {server.url("/answer")}, name,
                                    [&, name](const HttpResponse& response) {
                                        // Uses the scene by reference, so a call after the scene's
                                        // destruction would touch a dead object.
                                        scene.to_front();
                                        heard.push_back(name + " " + response.body);
                                    });
            return scene;
        });
    }
    for (const char* name : {"left", "kept"}) {
        engine.scenes.remove("left");
        engine.scenes.go_to(name);
        engine.settle();
        // Still 1 on the second pass: the request of "left" has gone by the time that of "kept" is
        // under way.
        EXPECT_EQ(engine.network.in_flight(), 1u);
    }
    net();
    EXPECT_THAT(heard, ElementsAre("kept hello"));
    EXPECT_EQ(machine.files.read(Directory::documents, "kept"), "hello");
    EXPECT_FALSE(machine.files.exists(Directory::documents, "left"));
}

}  // namespace
}  // namespace dovrana
