/*
 * Creates, finds, pauses and tears down the named layers, groups and items of a game object.
 * Creation looks the name up first, so that a second request gives the node that is already there.
 * A pause goes from the object's own sound, tweens and timers out to the registered nodes, and
 * down into nested game objects through their own `pause`. Teardown destroys the registered nodes
 * before it clears the group itself.
 */
#include "toolkit/game_object.hpp"

namespace dovrana {
namespace {

constexpr std::string_view tag = "OBJECT";

void pause_main_tasks(Node& node, bool flag) {
    node.transitions[Actor::main_transition].set_paused(flag);
    node.timers[Actor::main_timer].set_paused(flag);
}

// A nested game object decides for itself what to stop, so it goes through its own `pause` and
// gets nothing more here. With `ignore_pause` it is left wholly alone.
void pause_item(Node& item, bool flag) {
    if (auto* object = dynamic_cast<GameObject*>(&item)) {
        if (!object->ignore_pause) object->pause(flag);
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(&item); sprite && !sprite->ignore_pause) {
        flag ? sprite->pause() : sprite->play();
    }
    pause_main_tasks(item, flag);
}

}  // namespace

GameObject::GameObject(Group& parent, Context& context, std::optional<Size> container)
    : Group(parent), context_(context) {
    clip = container;
}

Group* GameObject::add_layer(std::string_view name) {
    if (name.empty()) {
        context_.debug_log(tag, "ERROR - add_layer: missing parameters");
        return nullptr;
    }
    if (Group* existing = layers[name]) {
        context_.debug_log(tag, "WARNING - layer already exists: " + std::string(name));
        return existing;
    }
    return &layers.keep(name, new_group());
}

Group* GameObject::add_group(std::string_view name, std::string_view layer) {
    if (name.empty()) {
        context_.debug_log(tag, "ERROR - add_group: missing parameters");
        return nullptr;
    }
    Group* home = layer.empty() ? this : layers[layer];
    if (Group* existing = groups[name]) {
        context_.debug_log(tag, "WARNING - group already exists: " + std::string(name));
        if (home && home != this) {
            home->insert(*existing);
            context_.debug_log(tag,
                               "WARNING - group reinserted to new parent: " + std::string(layer));
        }
        return existing;
    }
    // Reached for a new group only. When "coins" exists and "hud" does not, add_group("coins",
    // "hud") makes no layer and leaves "coins" where it is.
    if (!home) {
        context_.debug_log(tag, "WARNING - creating groups parent layer: " + std::string(layer));
        home = add_layer(layer);
    }
    return &groups.keep(name, home->new_group());
}

void GameObject::destroy_item(std::string_view name) {
    if (Node* item = items[name]) item->destroy();
}

void GameObject::pause(bool flag) {
    if (flag == is_paused_) return;
    // The hook runs before the flag changes, so `is_paused` still gives the old state inside it.
    on_pause(flag);
    if (sound_) engine().audio.set_paused(sound_->sound_channel(), flag);
    transitions.set_all_paused(flag);
    // Has to follow `set_all_paused`, which would otherwise hold this one too.
    transitions["bounce"].set_paused(false);  // a button's feedback runs to its end
    timers.set_all_paused(flag);
    for (Node* item : items.all()) pause_item(*item, flag);
    for (Group* group : groups.all()) pause_main_tasks(*group, flag);
    for (Group* layer : layers.all()) pause_main_tasks(*layer, flag);
    is_paused_ = flag;
}

ObjectSound& GameObject::own_sound() {
    if (!sound_) sound_ = add_sound_functions(context_, *this);
    return *sound_;
}

void GameObject::destroy_children() {
    // An item may stand under another parent, where clearing this group would not reach it.
    for (Node* item : items.all()) item->destroy();
    for (Group* group : groups.all()) group->destroy();
    for (Group* layer : layers.all()) layer->destroy();
    sprites.clear();
    clear();
}

}  // namespace dovrana
