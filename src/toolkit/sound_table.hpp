#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana {

struct SoundDef {
    std::string filename;
    float volume = 1;
};

using SoundTable = std::map<std::string, SoundDef, std::less<>>;

/// Every named sound, for files that end in `file_type`.
SoundTable make_sound_table(const std::string& file_type);

/// The sounds of which an event of the patient's animations plays one. Empty for any other name.
std::vector<std::string> event_sounds(const SoundTable& table, std::string_view event);

/// The name of one take of a sound: "glass_break" and 3 give "glass_break_03".
std::string numbered(std::string_view name, int take);

}  // namespace dovrana
