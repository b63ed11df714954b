#pragma once

#include "toolkit/context.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace dovrana {

/// What the game shows and plays now, for the tools and tests that look at it from outside: the
/// scene, every leaf that can be seen, the open alert, the busy channels, the addresses opened and
/// the errors so far, and the counts of what is alive.
nlohmann::ordered_json look(const Engine& engine, const Context& context,
                            const std::vector<std::string>& opened,
                            const std::vector<std::string>& errors);

/// To three decimals, and whole numbers without any.
nlohmann::ordered_json rounded(double value);

}  // namespace dovrana
