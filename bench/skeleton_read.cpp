// How long reading a patient's skeleton takes: the JSON text by the library's parser and by
// read_json, and the whole skeleton with its atlas, as the first patient of a body type reads it,
// at once or a step at a time as a scene change reads it.
// A program rather than a Google Benchmark, so that it runs on the desktop and, in the browser
// build, under Node:
//
//     build/release/dovrana-skeleton-read [RUNS]
//     node --no-experimental-fetch build/web/dovrana-skeleton-read.js [RUNS]
#include "engine/json_reader.hpp"
#include "engine/skeleton/skeleton_files.hpp"
#include "harness/harness.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dovrana {
namespace {

const std::string folder = "images/reception/characters_mesh/";

/// The median of `runs` runs of `work`, in milliseconds.
template <class Work>
double median_ms(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int run(int runs) {
    const Harness game({.scene = ""});
    const Files& files = game.engine.platform.files;
    std::size_t held = 0;  // so that no reading is left out as unused
    for (const std::string body : {"boy", "girl"}) {
        const std::string path = folder + body + ".json";
        const auto text = files.read(Directory::resources, path);
        if (!text) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        const double library =
            median_ms(runs, [&] { held += nlohmann::json::parse(*text).size(); });
        const double ours = median_ms(runs, [&] { held += read_json(*text).size(); });
        const double whole = median_ms(runs, [&] {
            SkeletonFiles skeletons(files);
            held += skeletons.load(path, folder + body + ".atlas").use_count();
        });
        // Read a step a frame, as a scene change reads it: its longest step.
        int steps = 0;
        std::vector<double> longest;
        for (int i = 0; i < runs; ++i) {
            SkeletonFiles skeletons(files);
            const SkeletonFiles::Name name{path, folder + body + ".atlas"};
            double most = 0;
            steps = 0;
            for (bool done = false; !done; ++steps) {
                most = std::max(most, median_ms(1, [&] { done = skeletons.advance(name); }));
            }
            held += skeletons.is_loaded(name);
            longest.push_back(most);
        }
        std::sort(longest.begin(), longest.end());
        std::printf(
            "%s.json, %zu KB, median of %d: nlohmann::json::parse %.2f ms, read_json %.2f ms, "
            "whole skeleton and atlas %.2f ms, or in %d steps of at most %.2f ms\n",
            body.c_str(), text->size() / 1024, runs, library, ours, whole, steps,
            longest[longest.size() / 2]);
    }
    return held == 0;
}

}  // namespace
}  // namespace dovrana

int main(int argc, char** argv) {
    return dovrana::run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 21);
}
