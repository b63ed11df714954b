#pragma once

#include "platform/system.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

namespace dovrana {

class Context;

inline constexpr UnixTime seconds_per_hour = 3600;

/// What the mediator remembers between runs. Every change is saved at once, and members that this
/// version does not know are written back as they were read.
class StateFile {
public:
    struct RecentShows {
        int in_a_day = 0;
        int in_an_hour = 0;
    };

    explicit StateFile(Context& context);
    ~StateFile();

    void load();

    /// When the settings server last answered.
    std::optional<UnixTime> last_update() const;
    void stamp_last_update() { stamp("last_update"); }
    void stamp_last_suspend() { stamp("last_suspend"); }

    void add_rewarded_show(std::string_view hook_name);

    /// Forgets the shows of more than a day ago. Nothing for a name that was never shown.
    std::optional<RecentShows> count_rewarded_shows(std::string_view hook_name);

private:
    void stamp(std::string_view key);
    void save() const;

    Context& context_;
    std::unique_ptr<nlohmann::json> record_;  // always an object
};

}  // namespace dovrana
