#pragma once

#include "clinic/patient_look.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "toolkit/game_object.hpp"

#include <set>

namespace dovrana {

/// The animated child, with its origin between its feet. Its owner calls `update` every frame.
/// A name that the art lacks is an error.
class Patient : public GameObject {
public:
    enum class Eye { left, right };  // the child's own: its left eye is on the screen's right

    Patient(Group& parent, Context& context, std::optional<float> scale, PatientLook appearance);

    const PatientLook params;
    const Disease disease;
    Group& char_layer;
    Skeleton& skeleton;
    AnimationStateData stateData;
    AnimationState state;

    /// The skins of the three thorns that a child stung by bees carries.
    std::set<std::string, std::less<>> thorns;

    /// While set, the animations go on in silence.
    bool popup_active = false;

    /// Hears of each animation that ends and of each finished loop.
    std::function<void(const std::string& animation)> callback_anim;

    Handle<Node> eyes_target;
    bool follow_eyes = false;
    std::optional<Vec2> last_touch;  // where the eyes look, in `char_layer`

    /// `dt` is in seconds.
    void update(float dt);

    void setAnimation(std::string_view name, bool loop = false);
    void addAnimation(std::string_view name, bool loop = false, float delay = 0);
    void clear_track(int track) { state.clear_track(track); }
    const Animation* getCurrent() const;
    void setMix(std::string_view from, std::string_view to, float seconds);

    void setAttachment(std::string_view slot, std::string_view attachment);
    void addSkin(std::string_view name) { skeleton.set_skin(name); }
    bool removeSkin(std::string_view name) { return skeleton.remove_skin(name); }

    // Fades, from 1 (shown) to 0 (gone). They reach skins that are not worn yet too.
    void set_pollen_stain_alpha(float opacity);
    void setStainAlpha(float opacity);
    void setFoodAlpha(float opacity);
    void setRedEyeAlpha(float opacity);
    void set_peanut_rash_alpha(float opacity);   // the rash alone
    void set_seasick_rash_alpha(float opacity);  // with the balm
    void set_pollen_rash_alpha(float opacity);   // with the cream
    void setSickAlpha(float opacity);

    // An id that is not one of "l1" to "l6" and "r1" to "r6" does nothing.
    void fade_thorn(std::string_view thorn_id);
    void fade_thorn_wound(std::string_view thorn_id);

    void update_eye(Eye side);
    void reset_eyes();
    void set_eyes_target(Handle<Node> target);
    void set_follow_eyes(bool flag);

private:
    struct Pupil {
        std::size_t bone = 0;
        Handle<Node> anchor;
        Vec2 offset;  // from the bone's rest to the anchor
    };

    void on_destroy() override;

    void load();
    void add_thorns();
    void init_eyes();
    void play_event(const AnimationEvent& event);
    void fade_ointment(const std::string& kind, float opacity);
    std::string_view sick_face() const;  // empty for a child without one

    Pupil left_pupil_;
    Pupil right_pupil_;
};

/// A dressed patient on top of `parent`, in its setup pose and with no animation yet.
/// The beginning of the paths of the pictures of the body that a patient of this look does not
/// wear.
std::string unworn_pages(const PatientLook& look);

Patient& create_patient(Group& parent, Context& context, std::optional<float> scale,
                        const PatientLook& look);

}  // namespace dovrana
