#pragma once

#include "lib_ads/house/creative_layout.hpp"

namespace dovrana::house {

/// The most pixels that one downloaded image may have.
inline constexpr std::int64_t largest_image = 2048 * 2048;

/// A house ad, over the whole screen. It has every touch and the back key for as long as it is
/// there.
class CreativeView : public GameObject {
public:
    CreativeView(Group& parent, Context& context, const CreativeData& data,
                 const CreativeLayout& layout);

    /// Not called when the view is only destroyed.
    std::function<void(bool clicked)> on_close;

    void close(bool clicked);

    /// Whether a picture that the close or the action control is made of could not be shown.
    bool lacks_a_control() const { return lacks_a_control_; }

    /// Starts or stops listening to keys. For its first second the view swallows them all.
    void start(bool flag);

private:
    void on_destroy() override;

    /// Whatever the template leaves open, the game beneath gets no touch.
    void cover_screen(Group& parent);
    void create(const CreativeData& data, const CreativeLayout& layout);
    Group& parent_for(const ItemDef& item);

    /// Null for an item that is to be skipped.
    Node* object_for(const ItemDef& item, Group& parent, const CreativeData& data);
    Node* controlled_by(const ItemDef& control) const;
    Image* new_asset(const ItemDef& item, Group& parent, const CreativeData::Assets& assets);

    void listen_to(Node& object, const std::string& touch_id);
    void customise(Node& object, const ItemDef& item);

    void touch(Node& object, const Touch& event);
    void follow_action();
    bool key(const KeyEvent& event);

    const std::string action_url_;
    Handle<Node> backdrop_;  // beside the view, over the whole screen
    std::map<const Node*, std::string> touch_ids_;
    bool back_button_enabled_ = false;
    bool lacks_a_control_ = false;
    TaskHandle key_listener_;

    // Each use of an image, and each filter on one, decodes it anew. A template could ask for
    // gigabytes that way, so they stop once this budget is spent.
    std::int64_t pixels_left_ = 3 * largest_image;
    std::map<const Node*, std::int64_t> pixels_of_;
};

/// On top of the stage. Null without a layout or without assets, or when a control's picture is
/// missing.
CreativeView* new_creative_view(Context& context, const CreativeData& assets_data,
                                const nlohmann::json& template_data);
CreativeView* new_creative_view(Context& context, const CreativeData& assets_data,
                                const std::optional<CreativeLayout>& layout);

}  // namespace dovrana::house
