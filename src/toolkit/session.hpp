#pragma once

#include "platform/system.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace dovrana {

/// The player's lasting record. Whoever changes it calls `utils.saveSession()` at once.
struct Session {
    std::vector<int> suggestions;           // the doors of coming patients, the next one last
    std::vector<int> vacation_suggestions;  // the last one is the door that is out of office
    bool music = true;
    bool sound = true;
    double music_volume = 0.5;
    double sound_volume = 1;
    int music_index = 1;
    bool show_video = true;
    bool notifications = true;
    bool gpgs = true;
    std::optional<int> language_index;
    std::optional<UnixTime> first_run;
    bool first_day_rate = false;  // the rate dialog's first-run rule has fired

    /// Takes the good fields of a stored object; any other keeps its default.
    static Session from_json(const nlohmann::json& record);

    /// Members that this version does not know are written back as they were read.
    nlohmann::json to_json() const;

private:
    std::shared_ptr<const nlohmann::json> stored_;
};

}  // namespace dovrana
