#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dovrana {

/// A place where a bee's thorn can sit, and the attachments that show it.
struct ThornPlace {
    std::string_view id;
    std::string_view skin;
    std::string_view thorn = "thorn";
    std::string_view wound = "red_thorn";
    float wound_step = 0.1f;  // how much the wound fades in each step

    std::string wound_skin() const { return "red_" + std::string(skin); }
};

inline constexpr std::array<ThornPlace, 12> thorn_places{{
    {"l1", "thorn_l_arm_1", "l_a_thorn_1", "l_a_red_thorn_1", 0.01f},
    {"l2", "thorn_l_arm_2", "l_a_thorn_2", "l_a_red_thorn_2"},
    {"l3", "thorn_l_leg_up_1"},
    {"l4", "thorn_l_leg_1"},
    {"l5", "thorn_l_leg_2"},
    {"l6", "thorn_l_leg_3"},
    {"r2", "thorn_r_arm_1", "thorn_1", "red_thorn_1"},
    {"r1", "thorn_r_arm_2", "thorn_2", "red_thorn_2"},
    {"r3", "thorn_r_leg_up_1", "thorn", "thorn"},
    {"r6", "thorn_r_leg_1"},
    {"r5", "thorn_r_leg_2"},
    {"r4", "thorn_r_leg_3"},
}};

}  // namespace dovrana
