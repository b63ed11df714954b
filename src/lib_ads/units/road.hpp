#pragma once

#include "lib_ads/provider_library.hpp"

#include <deque>

namespace dovrana {

/// One unit's rows in order of priority, and where the walk over them stands.
class Road {
public:
    explicit Road(std::vector<Hook> hooks = {});

    const std::vector<Hook>& hooks() const { return hooks_; }
    bool empty() const { return hooks_.empty(); }

    /// The hook that is being loaded, or waits to be shown. Null at the start and after a show.
    Hook* current() { return counter_ == 0 ? nullptr : &hooks_[counter_ - 1]; }
    const Hook* current() const { return counter_ == 0 ? nullptr : &hooks_[counter_ - 1]; }

    /// The place after the current one, round the end. The road must not be empty.
    std::size_t next_place() const { return counter_ % hooks_.size() + 1; }

    /// Moves there, and at last to the hooks that were put off. False when the lap is over.
    bool advance();

    /// Puts the current hook off to the end of the lap, if it must not follow the last ad shown.
    bool put_off_repeat();

    /// Takes the answer to the current hook's load. After a success a new lap begins.
    void record_answer(bool success, UnixTime time);

    /// Counts a show for the hook and its group, and sends the walk back to the top.
    void record_show(Hook& hook);

    /// Makes every hook eligible again.
    void reset();

private:
    std::vector<Hook> hooks_;

    // Places count from 1, and 0 is none.
    std::size_t counter_ = 0;
    std::size_t starting_id_ = 0;  // of this lap
    std::deque<std::size_t> skipped_;

    bool retrying_skipped_ = false;
    std::string last_provider_shown_;
};

}  // namespace dovrana
