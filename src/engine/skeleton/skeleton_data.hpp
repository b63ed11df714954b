#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana {

// What a skeleton file and its atlas hold. It never changes, so skeletons share it. As in the file,
// y grows upward and angles run counter-clockwise.

/// A bone's place in its parent.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale_x = 1;
    float scale_y = 1;
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier bone
    BonePose setup;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::string attachment;  // the setup attachment's name, or empty
};

/// A picture that bones move. A region is a mesh of four vertices on the bone of its slot.
struct Attachment {
    /// The share that one bone has in the place of one vertex.
    struct Influence {
        std::size_t vertex = 0;
        std::size_t bone = 0;
        Vec2 position;
        float weight = 1;
    };

    std::string name;
    std::string skin;
    std::size_t page = 0;
    Color color;
    std::vector<Vec2> texels;  // of each vertex, in pixels of the plain page
    std::vector<std::uint16_t> triangles;
    std::vector<Influence> influences;
};

struct Skin {
    std::string name;

    /// Indices into `SkeletonData::attachments`, by slot and name.
    std::map<std::size_t, std::map<std::string, std::size_t, std::less<>>> slots;

    std::optional<std::size_t> find(std::size_t slot, std::string_view attachment) const;
};

/// One property of one bone over time: a cubic through its keys, level before and after them.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;  // per second
    };

    std::size_t bone = 0;
    float BonePose::*property = nullptr;
    std::vector<Key> keys;  // at least one

    float at(float time) const;
};

/// What one slot shows over time.
struct SlotTimeline {
    struct Key {
        float time = 0;
        std::string attachment;  // empty: nothing
    };

    std::size_t slot = 0;
    std::vector<Key> keys;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string value;
};

struct Animation {
    std::string name;
    float duration = 0;  // seconds
    std::vector<Curve> curves;
    std::vector<SlotTimeline> slots;
    std::vector<AnimationEvent> events;
};

struct AtlasPage {
    std::string path;
    Rect used;  // the pixels that its regions cover
};

struct SkeletonData {
    static constexpr std::string_view default_skin = "default";

    std::string path;
    std::vector<AtlasPage> pages;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // back to front
    std::vector<Attachment> attachments;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    const Skin* find_skin(std::string_view name) const;

    // These refuse an unknown name.
    std::size_t bone_index(std::string_view name) const;
    std::size_t slot_index(std::string_view name) const;
    const Skin& skin(std::string_view name) const;
    const Animation& animation(std::string_view name) const;

    /// Throws an error that names the file and what it lacks.
    [[noreturn]] void refuse(std::string_view kind, std::string_view name) const;
};

}  // namespace dovrana
