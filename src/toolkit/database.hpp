#pragma once

#include "platform/system.hpp"
#include "toolkit/load_save.hpp"

namespace dovrana {

enum class RateChoice { ask_again = 1, rated = 2 };

/// The options record. Nothing is kept in memory: each operation reads the file anew, and one that
/// answers false has not been able to write it.
class Database {
public:
    struct RateDialog {
        RateChoice choice;
        UnixTime date;  // of the last answer, or of the record's creation
    };

    explicit Database(const Platform& platform) : platform_(platform), load_save_(platform) {}

    /// Makes sure that there is a record with a date to count from. A sound one is left alone.
    bool new_record();

    RateDialog getRateDialog() const;
    bool setRateDialog(RateChoice choice, UnixTime date);

    std::optional<UnixTime> getGift() const;
    bool setGift(UnixTime date);

private:
    KeyValues read() const;
    bool update(const KeyValues::Members& changes);

    const Platform& platform_;
    LoadSave load_save_;
};

}  // namespace dovrana
