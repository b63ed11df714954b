/*
 * Sets the opacity of what an illness or a bee leaves on a patient: rashes, stains, ointment, a
 * sick face and thorns. Most methods write temporary alphas on the skeleton at once, so a gradual
 * change needs repeated calls. A thorn's wound is different and fades on its own timer. Thorns are
 * looked up by id in thorn_places, and an unknown id changes nothing.
 */
#include "clinic/patient.hpp"
#include "clinic/patient_thorns.hpp"

namespace dovrana {
namespace {

constexpr std::array rash_patches{"allergic_r_leg", "alergic_r_arm", "alergic_l_arm",
                                  "allergic_l_leg", "allergic_r_palm"};
constexpr std::array further_pollen_patches{"stain", "allergic_l_palm", "allergic_reaction_body"};

constexpr Duration wound_fade_interval = 10ms;
constexpr int wound_fade_steps = 100;

const ThornPlace* find_thorn(std::string_view id) {
    const auto found = std::find_if(thorn_places.begin(), thorn_places.end(),
                                    [&](const ThornPlace& each) { return each.id == id; });
    return found == thorn_places.end() ? nullptr : &*found;
}

}  // namespace

void Patient::set_pollen_stain_alpha(float opacity) {
    for (const auto* patch : rash_patches) skeleton.set_temp_alpha("pollen", patch, opacity);
    for (const auto* patch : further_pollen_patches) {
        skeleton.set_temp_alpha("pollen", patch, opacity);
    }
}

void Patient::setStainAlpha(float opacity) {
    for (const auto* skin : {"stains_1", "stains_2", "stains_3"}) {
        skeleton.set_temp_alpha(skin, "stain", opacity);
    }
}

void Patient::setFoodAlpha(float opacity) {
    skeleton.set_temp_alpha("food", "food", opacity);
}

void Patient::setRedEyeAlpha(float opacity) {
    skeleton.set_temp_alpha("eye_bg_red", "head_bg", opacity);
}

void Patient::set_peanut_rash_alpha(float opacity) {
    for (const auto* patch : rash_patches) skeleton.set_temp_alpha("red_rash", patch, opacity);
}

// Seasickness and pollen allergy reuse the peanut rash's attachments, so the latest of these calls
// decides how red the rash looks.
void Patient::set_seasick_rash_alpha(float opacity) {
    set_peanut_rash_alpha(opacity);
    fade_ointment("balm", opacity);
}

void Patient::set_pollen_rash_alpha(float opacity) {
    set_peanut_rash_alpha(opacity);
    fade_ointment("cream", opacity);
}

void Patient::fade_ointment(const std::string& kind, float opacity) {
    for (const auto& skin : {kind + "_1", kind + "_2"}) {
        // Three dabs are common to both rigs; the last is "balm" for a boy and "balm1" for a girl.
        for (const auto* dab : {"balm4", "balm3", "balm2", params.is_boy() ? "balm" : "balm1"}) {
            skeleton.set_temp_alpha(skin, dab, opacity);
        }
    }
}

void Patient::setSickAlpha(float opacity) {
    if (sick_face().empty()) return;
    skeleton.set_temp_alpha(SkeletonData::default_skin, sick_face(), opacity);
}

void Patient::fade_thorn(std::string_view thorn_id) {
    if (const ThornPlace* place = find_thorn(thorn_id)) {
        skeleton.set_temp_alpha(place->skin, place->thorn, 0);
    }
}

void Patient::fade_thorn_wound(std::string_view thorn_id) {
    const ThornPlace* place = find_thorn(thorn_id);
    if (!place) return;
    const std::string skin = place->wound_skin();
    // From full opacity, a step of 0.1 is through after 10 ticks, about 100 ms, and later ticks
    // write 0 again; l1 with 0.01 needs all 100, about a second. The callback may keep place
    // because it points into a constant table.
    every(skin, wound_fade_interval, wound_fade_steps, [this, place, skin] {
        const float left = skeleton.temp_alpha(skin, place->wound) - place->wound_step;
        // Rounding must not leave a trace after the last step.
        skeleton.set_temp_alpha(skin, place->wound, left < least_alpha ? 0 : left);
    });
}

}  // namespace dovrana
