/*
 * Holds the hooks sorted by ascending pr and steps through them lap by lap, using places that
 * count from 1. Hooks put off as repeats wait in a queue and get their turn after the rest of the
 * lap.
 */
#include "lib_ads/units/road.hpp"

#include <algorithm>

namespace dovrana {

Road::Road(std::vector<Hook> hooks) : hooks_(std::move(hooks)) {
    std::stable_sort(hooks_.begin(), hooks_.end(),
                     [](const Hook& a, const Hook& b) { return a.pr < b.pr; });
}

bool Road::advance() {
    std::size_t next = next_place();
    // With three hooks the places run 1, 2, 3; the next is 1 again, equal to the start, which ends
    // the lap.
    if (next == starting_id_ || retrying_skipped_) {
        starting_id_ = 0;
        if (skipped_.empty()) return false;
        retrying_skipped_ = true;
        // Forgotten so that a retried hook is not put off again.
        last_provider_shown_.clear();
        next = skipped_.front();
        skipped_.pop_front();
    }
    counter_ = next;
    if (starting_id_ == 0) starting_id_ = next;
    return true;
}

bool Road::put_off_repeat() {
    if (!current()->fpe || current()->p != last_provider_shown_) return false;
    skipped_.push_back(counter_);
    return true;
}

void Road::record_answer(bool success, UnixTime time) {
    current()->last_try = time;
    current()->success = success;
    if (success) starting_id_ = 0;
}

void Road::record_show(Hook& hook) {
    last_provider_shown_ = hook.p;
    if (!retrying_skipped_) skipped_.clear();
    ++hook.displayed;
    for (Hook& other : hooks_) {
        // Hooks with the same mid share one count of shows.
        if (hook.mid && other.mid == hook.mid) other.displayed = hook.displayed;
    }
    counter_ = 0;
}

void Road::reset() {
    for (Hook& hook : hooks_) hook.displayed = 0;
    counter_ = 0;
    skipped_.clear();
    retrying_skipped_ = false;
    last_provider_shown_.clear();
}

}  // namespace dovrana
