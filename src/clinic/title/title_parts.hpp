#pragma once

#include "clinic/clinic.hpp"
#include "clinic/popup_parts.hpp"

namespace dovrana {

// What the menu and the older title scene have in common.

/// Where the play button stands.
Vec2 play_button_place(const Context& context);

/// Makes a button rest for two seconds and then wobble, over and over.
void ask_to_be_pressed(Context& context, Node& button);

/// The music switch, at the bottom left.
Node& add_music_toggle(Context& context, Group& layer);

/// Keeps a cross-promotion module on the screen for as long as it lives itself, and puts the
/// parental gate in front of its links. Without a module it is an empty group.
class PromotionHost : public Group {
public:
    PromotionHost(Group& parent, Context& context, std::shared_ptr<CrossPromotion> module,
                  CrossPromotion::Params params);

    /// Where the banner belongs.
    static Vec2 banner_place(const Context& context);

protected:
    void on_destroy() override;

private:
    std::shared_ptr<CrossPromotion> module_;
};

}  // namespace dovrana
