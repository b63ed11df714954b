/*
 * Keeps the virtual wall clock, and lists what the game prints, reports as errors and opens.
 */
#include "harness/virtual_system.hpp"

#include "engine/clock.hpp"

#include <ostream>

namespace dovrana {

UnixTime VirtualSystem::now() const {
    // The tolerance lets frames that add up to just under a second count as that second.
    return epoch_ + std::chrono::floor<std::chrono::seconds>(passed_ + Clock::tolerance).count();
}

void VirtualSystem::print(std::string_view line) {
    printed.emplace_back(line);
    if (echo_) *echo_ << line << '\n';
}

void VirtualSystem::print_error(std::string_view line) {
    errors.emplace_back(line);
    if (echo_) *echo_ << line << '\n';
}

bool VirtualSystem::launch(const std::string& url) {
    opened.push_back(url);
    return true;
}

}  // namespace dovrana
