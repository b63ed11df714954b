#pragma once

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"
#include "toolkit/context.hpp"
#include "toolkit/object_sound.hpp"

namespace dovrana {

struct AddedImage;
struct ImageDef;

/// The rounded font of numbers and captions.
inline constexpr std::string_view display_font = "RifficFree-Bold";

/// Nodes by name. An entry goes by itself when its node is destroyed.
template <class T>
class NamedNodes {
public:
    /// A node whose name is taken over stays where it is.
    template <class Kind>
    Kind& keep(std::string_view name, Kind& node) {
        nodes_.insert_or_assign(std::string(name), Handle<T>(node));
        return node;
    }

    T* operator[](std::string_view name) const {
        const auto found = nodes_.find(name);
        return found == nodes_.end() ? nullptr : found->second.get();
    }

    std::vector<T*> all() const {
        std::vector<T*> nodes;
        for (const auto& [name, node] : nodes_) {
            if (node) nodes.push_back(node.get());
        }
        return nodes;
    }

private:
    std::map<std::string, Handle<T>, std::less<>> nodes_;
};

/// What every scene's game, popup, tool and widget is built on: a group with the run's context and
/// with named things that one `destroy` tears down, wherever in the display list they stand.
///
/// A subclass keeps its state, and its parameters, in members of its own. Its children need no name
/// to go with it: register in `items` what must also pause with it, or lies outside it.
class GameObject : public Group {
public:
    /// With a size it is a container, which clips what it holds.
    GameObject(Group& parent, Context& context, std::optional<Size> container = std::nullopt);

    NamedNodes<Node> items;
    NamedNodes<Group> groups;
    NamedNodes<Group> layers;
    std::map<std::string, Sheet, std::less<>> sprites;

    /// Its owner's `pause` passes it over.
    bool ignore_pause = false;

    Context& context() const { return context_; }
    /// Silent once the object is gone or its scene has been left.
    NodeSounds sounds() const { return {context_.sounds, *this}; }
    UiEffects& ui_effects() const { return context_.ui_effects; }
    Utils& utils() const { return context_.utils; }
    Random& random() const { return engine().random; }
    const Rect& visible_area() const { return context_.visible_area; }

    /// A new group on top, or the one that has the name. Null only for an empty name.
    Group* add_layer(std::string_view name);

    /// The same, inside a layer if one is named. An existing group moves into that layer.
    Group* add_group(std::string_view name, std::string_view layer = {});

    /// Builds one leaf from a definition, which "toolkit/image_def.hpp" has. It is not registered.
    static AddedImage add_image(const ImageDef& def, Group& parent);

    void destroy_item(std::string_view name);

    /// Pauses or resumes its sound, its named tweens and timers, and what it has registered.
    void pause(bool flag);
    bool is_paused() const { return is_paused_; }

    /// `play_sound`, `fade_sound` and `cancel_sound` for one sound of its own.
    ObjectSound& own_sound();

protected:
    virtual void on_pause(bool) {}

private:
    void destroy_children() override;

    Context& context_;
    std::shared_ptr<ObjectSound> sound_;
    bool is_paused_ = false;
};

}  // namespace dovrana
