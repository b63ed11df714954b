#include "engine/skeleton/skeleton_data.hpp"

#include <stdexcept>

namespace dovrana {
namespace {

template <class T>
std::size_t index_of(const SkeletonData& data, const std::vector<T>& list, std::string_view kind,
                     std::string_view name) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const T& each) { return each.name == name; });
    if (found == list.end()) data.refuse(kind, name);
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace

std::optional<std::size_t> Skin::find(std::size_t slot, std::string_view attachment) const {
    const auto held = slots.find(slot);
    if (held == slots.end()) return std::nullopt;
    const auto found = held->second.find(attachment);
    if (found == held->second.end()) return std::nullopt;
    return found->second;
}

float Curve::at(float time) const {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& last = *std::prev(next);
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rise = next->value - last.value;
    const float bulge = (1 - t) * (last.slope * span - rise) - t * (next->slope * span - rise);
    return last.value + t * rise + t * (1 - t) * bulge;
}

const Skin* SkeletonData::find_skin(std::string_view name) const {
    const auto found = std::find_if(skins.begin(), skins.end(),
                                    [&](const Skin& skin) { return skin.name == name; });
    return found == skins.end() ? nullptr : &*found;
}

std::size_t SkeletonData::bone_index(std::string_view name) const {
    return index_of(*this, bones, "bone", name);
}

std::size_t SkeletonData::slot_index(std::string_view name) const {
    return index_of(*this, slots, "slot", name);
}

const Skin& SkeletonData::skin(std::string_view name) const {
    return skins[index_of(*this, skins, "skin", name)];
}

const Animation& SkeletonData::animation(std::string_view name) const {
    return animations[index_of(*this, animations, "animation", name)];
}

void SkeletonData::refuse(std::string_view kind, std::string_view name) const {
    throw std::invalid_argument(path + " has no " + std::string(kind) + " \"" + std::string(name) +
                                '"');
}

}  // namespace dovrana
