/*
 * Turns the present state of the engine and context into one JSON object without changing either,
 * as both come in const. The overloads of to_json build the nested parts, and their positions,
 * bounds and alpha pass through rounded. The JSON type is the ordered one, so keys come out in the
 * order in which they are written here.
 */
#include "main/look.hpp"

#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace dovrana {
namespace {

using Json = nlohmann::ordered_json;

Json to_json(const Rect& rect) {
    return {rounded(rect.left), rounded(rect.top), rounded(rect.right), rounded(rect.bottom)};
}

Json to_json(const Sighting& sighting) {
    // Indexed by the value of Sighting::Kind, so the order must match that enumeration; at()
    // throws for a kind past the end.
    constexpr std::array kinds{"image", "text", "shape", "attachment"};
    Json node{{kinds.at(static_cast<std::size_t>(sighting.kind)), sighting.name}};
    if (sighting.kind == Sighting::Kind::attachment) node["skin"] = sighting.skin;
    node["x"] = rounded(sighting.position.x);
    node["y"] = rounded(sighting.position.y);
    node["bounds"] = to_json(sighting.bounds);
    node["alpha"] = rounded(sighting.alpha);
    return node;
}

Json to_json(const Alert* alert) {
    // With no alert open the key stays, holding null.
    if (!alert) return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

}  // namespace

Json rounded(double value) {
    // 0.12345 becomes 123.45, then 123, then 0.123; 2.0004 becomes 2.0, which goes out as the
    // integer 2.
    const double number = std::round(value * 1000) / 1000;
    const auto whole = as_whole(number, -1'000'000, 1'000'000);
    return whole ? Json(*whole) : Json(number);
}

Json look(const Engine& engine, const Context& context, const std::vector<std::string>& opened,
          const std::vector<std::string>& errors) {
    Json nodes = Json::array();
    for (const Sighting& sighting : engine.stage.look()) nodes.push_back(to_json(sighting));
    const Census live = engine.census();
    return {{"scene", engine.scenes.current_name()},
            {"visible", to_json(context.visible_area)},
            {"nodes", nodes},
            {"alert", to_json(engine.alerts.open())},
            {"playing", engine.audio.playing()},
            {"opened", opened},
            {"errors", errors},
            {"live",
             {{"nodes", live.nodes},
              {"timers", live.timers},
              {"tweens", live.tweens},
              {"listeners", live.listeners}}}};
}

}  // namespace dovrana
