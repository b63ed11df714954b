#include "lib_ads/house/creative_view.hpp"

#include "toolkit/stored_values.hpp"

namespace dovrana::house {
namespace {

constexpr std::string_view arming_timer = "enable_back_button";
constexpr Duration arming_time = 1000ms;

}  // namespace

CreativeView::CreativeView(Group& parent, Context& context, const CreativeData& data,
                           const CreativeLayout& layout)
    : GameObject(parent, context, context.visible_area.grown(1).size()), action_url_(data.url) {
    cover_screen(parent);
    create(data, layout);
    move_to(content_center);
    context.KEY_EVENT_BLOCKED = true;
    start(true);
}

void CreativeView::cover_screen(Group& parent) {
    // Made while the view is not yet among the parent's children, so it lies beneath the view.
    // The view clips what it holds to the visible area, and the screen may be larger.
    const Rect screen = engine().screen.area();
    Rectangle& backdrop = parent.new_rect(screen.size(), colors::black, screen.center());
    backdrop.alpha = 0;
    backdrop.hit_testable = true;
    on_touch(backdrop, [](const Touch&) {});
    backdrop_ = backdrop;
    engine().stage.cancel_touch();  // a finger that was down on the game lifts on the ad
}

void CreativeView::create(const CreativeData& data, const CreativeLayout& layout) {
    for (const char* name : {"back", "main", "front"}) add_layer(name);
    const std::set<std::string> needed = layout.pictures_of_controls();
    int number = 0;
    for (const ItemDef& item : layout.items) {
        ++number;
        Node* object = object_for(item, parent_for(item), data);
        if (!object) {
            lacks_a_control_ |= item.type == "image" && needed.contains(item.asset);
            continue;
        }
        place(*object, item.placement, visible_area().size(), layout.blocks);
        if (item.touch_id) listen_to(*object, *item.touch_id);
        customise(*object, item);
        if (item.type != "control") items.keep(std::to_string(number), *object);
    }
}

Group& CreativeView::parent_for(const ItemDef& item) {
    Group* layer = layers[item.layer];
    if (!layer) layer = add_layer(item.layer);
    layer->move_to(item.layer_position);
    if (item.group.empty()) return *layer;

    Group* group = groups[item.group];
    if (!group) group = add_group(item.group, item.layer);
    group->move_to(item.group_position);
    return *group;
}

Node* CreativeView::object_for(const ItemDef& item, Group& parent, const CreativeData& data) {
    if (item.type == "image") return new_asset(item, parent, *data.assets);
    if (item.type == "rect") return &parent.new_rect(item.size, item.color);
    if (item.type == "rating")
        return &new_rating_widget(parent, context(), item.rating, data.rating);
    return item.type == "control" ? controlled_by(item) : nullptr;
}

Node* CreativeView::controlled_by(const ItemDef& control) const {
    if (control.object == "layers") return layers[control.object_id];
    if (control.object == "groups") return groups[control.object_id];
    return control.object == "items" ? items[control.object_id] : nullptr;
}

Image* CreativeView::new_asset(const ItemDef& item, Group& parent,
                               const CreativeData::Assets& assets) {
    const auto asset = assets.find(item.asset);
    const auto file = asset == assets.end() ? std::nullopt : image_file(asset->second);
    if (!file || pixels_left_ <= 0) return nullptr;

    const Density density = utils().getSuffix();
    Image& image = parent.add<Image>(*file, std::nullopt, Directory::documents);
    if (!image.alive()) {
        // So that the next creative that needs it fetches it again.
        const auto broken = image_file(asset->second, density.suffix);
        if (broken) context().platform().files.remove(*broken);
        return nullptr;
    }
    const float pixel_area = density.sizeMultiply * density.sizeMultiply;
    pixels_of_[&image] = static_cast<std::int64_t>(image.width * image.height / pixel_area);
    pixels_left_ -= pixels_of_[&image];
    image.resize(item.size);
    return &image;
}

void CreativeView::listen_to(Node& object, const std::string& touch_id) {
    const bool is_new = touch_ids_.insert_or_assign(&object, touch_id).second;
    if (is_new) on_touch(object, [this, &object](const Touch& event) { touch(object, event); });
}

void CreativeView::customise(Node& object, const ItemDef& item) {
    if (auto* leaf = dynamic_cast<Leaf*>(&object)) {
        if (item.fill) leaf->color = *item.fill;  // first, as a shape's filter works on its colour
        if (item.filter && pixels_left_ > 0) {
            pixels_left_ -= pixels_of_[leaf];
            leaf->set_filter(*item.filter);
        }
    }
    for (const auto& [name, value] : item.properties) set_display_property(object, name, value);
}

void CreativeView::touch(Node& object, const Touch& event) {
    const std::string& touch_id = touch_ids_.at(&object);
    if (touch_id == "block") return;
    if (event.began()) return object.take_focus();
    if (!event.released() || !object.has_focus()) return;

    object.release_focus();
    if (touch_id == "close") {
        close(false);
    } else if (touch_id == "action") {
        context().parental_gate.show_dialog(*this, {[this] { follow_action(); }});
    }
}

void CreativeView::follow_action() {
    context().system().open_url(action_url_);
    close(/*clicked=*/is_web_or_store_url(action_url_));  // no other address is opened
}

void CreativeView::close(bool clicked) {
    if (!alive()) return;
    destroy();  // first, since whoever hears of it may show the next ad
    if (on_close) on_close(clicked);
}

void CreativeView::start(bool flag) {
    cancel_timer(arming_timer);
    key_listener_.cancel();
    if (!flag) return;
    key_listener_ = engine().key.connect(*this, [this](const KeyEvent& e) { return key(e); });
    after(arming_timer, arming_time, [this] { back_button_enabled_ = true; });
}

bool CreativeView::key(const KeyEvent& event) {
    if (!back_button_enabled_) return true;
    if (!context().is_back_key(event)) return false;
    if (event.phase == KeyPhase::down) close(false);
    return true;
}

void CreativeView::on_destroy() {
    start(false);
    if (backdrop_) backdrop_->destroy();
    context().KEY_EVENT_BLOCKED = false;
}

CreativeView* new_creative_view(Context& context, const CreativeData& assets_data,
                                const nlohmann::json& template_data) {
    return new_creative_view(
        context, assets_data,
        CreativeLayout::read(member(template_data, "layout"), context.visible_area.size()));
}

CreativeView* new_creative_view(Context& context, const CreativeData& assets_data,
                                const std::optional<CreativeLayout>& layout) {
    if (!layout || !assets_data.assets) return nullptr;
    auto& view = context.engine().stage.root.add<CreativeView>(context, assets_data, *layout);
    if (!view.lacks_a_control()) return &view;
    view.destroy();
    return nullptr;
}

}  // namespace dovrana::house
