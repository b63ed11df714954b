/*
 * Builds the table that leads from a sound's name to its file and volume, and translates animation
 * events into names from that table. `make_sound_table` expands the rows of `effects` and
 * `patient_sounds`, turning a row with several takes into numbered entries. `event_sounds` looks
 * an event up in `body_events`, adds the body's letter where needed, and collects the matching
 * entries through `takes_of`. Filling and searching both use `numbered`, so their keys agree.
 */
#include "toolkit/sound_table.hpp"

#include <algorithm>
#include <span>

namespace dovrana {
namespace {

// With `takes` at 0 the row is one sound under its plain name. Otherwise only the numbered names
// enter the table, and `volume` holds for each of them.
struct Row {
    std::string_view name;
    int takes = 0;          // so many sounds, "name_01" and on, in place of one
    std::string_view file;  // where it differs from the name
    float volume = 1;
};

// A name is the key to ask for and, without `.file`, the file's name as well, so a change of
// spelling has to be made on both sides. A row such as `colon_build_01` is a single sound whose
// name merely ends like a take.
constexpr Row effects[] = {
    {"ui_bubble_speach"},
    {.name = "ui_levelup", .file = "ui_level_up"},
    {"touch"},
    {"pip_show"},
    {"success"},
    {"alergic_to_negative"},
    {"alergic_to_positive"},
    {"popup_alergic_to"},
    {"on_desk"},
    {.name = "celebrate", .takes = 6},
    {.name = "confetti", .volume = 0.3f},
    {"door_open"},
    {.name = "button_show", .volume = 0.8f},
    {"locked_popup"},
    {.name = "telephone_ring", .file = "rec_phone"},
    {.name = "pencil", .file = "rec_pen"},
    {.name = "paper", .file = "rec_journal"},
    {.name = "box", .file = "rec_box"},
    {.name = "book", .file = "rec_book"},
    {.name = "plant", .file = "rec_plant"},
    {.name = "get_star", .file = "rec_get_star"},
    {"sea_conveyor_loop"},
    {"sea_fruit_touch"},
    {"sea_fruit_right_box"},
    {"sea_fruit_out_box"},
    {"sea_fruit_fall"},
    {"sea_fruit_particles"},
    {"sea_fruit_new_box"},
    {.name = "colon_build_01", .file = "colon_build_whole", .volume = 0.5f},
    {"colon_fail"},
    {"lotion_drip"},
    {"lotion_wrong_mix"},
    {"lotion_squeeze"},
    {.name = "peanut_donut_fall_01", .volume = 0.4f},
    {.name = "peanut_donut_fall_02", .volume = 0.4f},
    {.name = "peanut_donut_fall_03", .volume = 0.4f},
    {.name = "peanut_donut_fall_04", .volume = 0.4f},
    {.name = "peanut_donut_fall_05", .file = "peanut_donut_fall_06", .volume = 0.4f},
    {.name = "peanut_donut_fall_06", .volume = 0.4f},
    {.name = "peanut_donut_fly_01", .file = "peanut_donut_fly"},
    {.name = "peanut_donut_fly_02", .file = "bee_shoot"},
    {"peanut_donut_fly_03"},
    {"peanut_donut_fly_04"},
    {.name = "peanut_donut_fly_05", .volume = 0.6f},
    {"peanut_wrong_donut"},
    {"peanut_eye_drip"},
    {"peanut_wipe"},
    {"pollen_amb"},
    {"pollen_collect_dust"},
    {.name = "pollen_frog", .takes = 3},
    {"pollen_frog_catch"},
    {.name = "pollen_flap", .takes = 3, .volume = 0.5f},
    {"spray_loop"},
    {"pollen_spray_ingrediant"},
    {"bee_fly"},
    {"bee_touch"},
    {"bee_shoot"},
    {.name = "glass_break", .takes = 5},
    {.name = "beehive_shoot", .takes = 5, .file = "behive_shoot"},
    {.name = "bee_catch", .takes = 5},
    {"bee_spider"},
    {"bee_thorn_grab"},
    {"bee_thorn_fly"},
    {"bee_injection"},
    {.name = "bee_respirator_touch", .file = "bee_catch_05"},
    {"bee_respirator_loop"},
};

// Some rows spell out the "_01" themselves. `scratch_01` and `b_ooo_40_01` are still found by the
// events "b_scratch" and "b_ooo_40", because `takes_of` tries the numbered names.
constexpr Row patient_sounds[] = {
    {.name = "sip_30", .takes = 5},
    {"nose_breath_13"},
    {"pump_breath_23"},
    {.name = "respirator_breath_60", .file = "respirator_breathe_60"},
    {"scratch_01"},
    {.name = "booger_out", .volume = 0.5f},
    {"booger_in_15"},
    {"breath_out"},
    {"deep_breath_35"},
    {"tissue"},
    {.name = "b_ah_25", .takes = 2},
    {.name = "b_hello_sad_25", .takes = 6, .volume = 0.8f},
    {.name = "b_deep_breath_70", .volume = 0.8f},
    {.name = "b_no_25", .takes = 4},
    {"b_ooo_40_01"},
    {.name = "b_smile_55", .takes = 2},
    {.name = "b_uou_15", .takes = 2},
    {.name = "b_yea_35", .takes = 3},
    {"b_oh_20"},
    {.name = "b_breath_out", .file = "breath_out"},
    {"b_mmm_60"},
    {.name = "g_ah_25", .takes = 2},
    {.name = "g_hello_sad_25", .takes = 3, .volume = 0.8f},
    {"g_deep_breath_70"},
    {.name = "g_no_25", .takes = 4},
    {.name = "g_ooo_40", .takes = 4},
    {.name = "g_smile_55", .takes = 2},
    {.name = "g_uou_15", .takes = 4},
    {.name = "g_yea_35", .takes = 4},
    {"g_oh_20"},
    {.name = "g_breath_out", .file = "breath_out"},
    {"g_mmm_60"},
};

/// An event of either body, after its "b_" or "g_", and what it plays. A sound that begins with
/// "_" is the body's own: its letter goes in front.
struct EventRow {
    // Without the letter and underscore of the body, which `event_sounds` cuts off before it
    // compares.
    std::string_view event;
    std::string_view sound;
};

// The event "b_loosing_20" leads to "_no_25", so to `b_no_25` and its four takes, while "b_sip_30"
// and "g_sip_30" share the takes of `sip_30`. A sound with a leading "_" needs a row in
// `patient_sounds` for each body, or the event yields nothing for one of them.
constexpr EventRow body_events[] = {
    {"ah_25", "_ah_25"},
    {"hello_sad_25", "_hello_sad_25"},
    {"no_25", "_no_25"},
    {"ooo_40", "_ooo_40"},
    {"smile_55", "_smile_55"},
    {"uou_15", "_uou_15"},
    {"yea_35", "_yea_35"},
    {"oh_20", "_oh_20"},
    {"mmm_60", "_mmm_60"},
    {"breath_out_15", "_breath_out"},
    {"deep_breath_70", "_deep_breath_70"},
    {"loosing_20", "_no_25"},
    {"loosing_15", "_no_25"},
    {"deep_breath_35", "deep_breath_35"},
    {"sip_30", "sip_30"},
    {"nose_breath_13", "nose_breath_13"},
    {"respirator_breath_60", "respirator_breath_60"},
    {"scratch", "scratch"},
    {"booger_out", "booger_out"},
    {"booger_in_15", "booger_in_15"},
};

// Folder, file and type are joined as they are, so the folder brings its slash and the type its
// dot. A name that is already in the table is overwritten.
void add(SoundTable& table, std::span<const Row> rows, const std::string& folder,
         const std::string& file_type) {
    const auto path = [&](const std::string& file) { return folder + file + file_type; };
    for (const Row& row : rows) {
        const std::string name(row.name);
        const std::string file(row.file.empty() ? row.name : row.file);
        // The loop below does not run for 0 takes, so a row gives either one plain entry or
        // numbered ones. `beehive_shoot` becomes `beehive_shoot_01` to `beehive_shoot_05`, with
        // the files `behive_shoot_01` to `behive_shoot_05`.
        if (row.takes == 0) table[name] = {path(file), row.volume};
        for (int take = 1; take <= row.takes; ++take) {
            table[numbered(name, take)] = {path(numbered(file, take)), row.volume};
        }
    }
}

/// The sound of that name, or else its takes.
std::vector<std::string> takes_of(const SoundTable& table, const std::string& name) {
    if (table.contains(name)) return {name};
    std::vector<std::string> takes;
    // Stops at the first number that is missing, so takes have to run from 1 without a gap. A name
    // that is not in the table at all gives an empty list.
    for (int take = 1; table.contains(numbered(name, take)); ++take) {
        takes.push_back(numbered(name, take));
    }
    return takes;
}

}  // namespace

// The zero is fixed: take 3 gives "_03", but 10 would give "_010", so two digits hold only up to
// 9.
std::string numbered(std::string_view name, int take) {
    return std::string(name) + "_0" + std::to_string(take);
}

// The patient sounds go in second and would win over an effect of the same name.
SoundTable make_sound_table(const std::string& file_type) {
    SoundTable table;
    add(table, effects, "sfx/", file_type);
    add(table, patient_sounds, "sfx/animations/", file_type);
    return table;
}

// Returns keys of the table, not paths: one, or several takes in rising order, or none when the
// event is unknown.
std::vector<std::string> event_sounds(const SoundTable& table, std::string_view event) {
    // Belongs to neither body, so it comes without a prefix and is answered without a look at the
    // table.
    if (event == "tissue") return {"tissue"};
    if (!event.starts_with("b_") && !event.starts_with("g_")) return {};
    // Both prefixes are two characters long.
    const std::string_view rest = event.substr(2);
    const auto* row = std::find_if(std::begin(body_events), std::end(body_events),
                                   [&](const EventRow& each) { return each.event == rest; });
    if (row == std::end(body_events)) return {};
    // Takes the letter alone, since the sound brings its own underscore: "g_ah_25" gives "g" and
    // "_ah_25". For "g_scratch" nothing goes in front of "scratch".
    const std::string body(row->sound.starts_with('_') ? event.substr(0, 1) : "");
    return takes_of(table, body + std::string(row->sound));
}

}  // namespace dovrana
