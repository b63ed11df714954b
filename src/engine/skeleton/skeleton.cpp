#include "engine/skeleton/skeleton.hpp"

#include "engine/engine.hpp"

#include <stdexcept>

namespace dovrana {

Skeleton::Skeleton(Group& parent, std::shared_ptr<const SkeletonData> data, float scale)
    : Node(parent),
      data_(std::move(data)),
      scale_(scale),
      default_skin_(data_->find_skin(SkeletonData::default_skin)),
      shown_(data_->slots.size()),
      temp_alpha_(data_->attachments.size(), 1.0f) {
    for (const auto& [path, used] : data_->pages) {
        auto page = engine().pictures.load(path);
        if (!page || !Rect::at({}, page->size()).contains({used.right, used.bottom})) {
            throw std::runtime_error("the atlas page " + path + " is missing or too small");
        }
        pages_.push_back(std::move(page));
    }
    for (const BoneData& bone : data_->bones) {
        Bone& added = bones_.emplace_back(Bone{bone.setup});
        added.setup.x *= scale;
        added.setup.y *= scale;
    }
    set_to_setup_pose();
}

void Skeleton::set_to_setup_pose() {
    for (Bone& bone : bones_) bone.pose = bone.setup;
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
        shown_[slot] = find_attachment(slot, data_->slots[slot].attachment);
    }
}

Vec2 Skeleton::setup_position(std::size_t bone) const {
    return {bones_.at(bone).setup.x, bones_.at(bone).setup.y};
}

void Skeleton::set_setup_position(std::size_t bone, Vec2 position) {
    bones_.at(bone).setup.x = position.x;
    bones_.at(bone).setup.y = position.y;
}

void Skeleton::set_skin(std::string_view name) {
    skin_ = &data_->skin(name);
    for (const auto& [slot, attachments] : skin_->slots) {
        if (const auto found = skin_->find(slot, data_->slots[slot].attachment)) {
            shown_[slot] = found;
        }
    }
}

bool Skeleton::remove_skin(std::string_view name) {
    const Skin* skin = data_->find_skin(name);
    if (!skin) return false;
    for (const auto& [slot, attachments] : skin->slots) {
        if (attachments.contains(data_->slots[slot].attachment)) shown_[slot].reset();
    }
    return true;
}

void Skeleton::set_attachment(std::string_view slot, std::string_view attachment) {
    const std::size_t index = data_->slot_index(slot);
    const auto found = find_attachment(index, attachment);
    if (!found) data_->refuse("attachment", attachment);
    shown_[index] = found;
}

std::optional<std::size_t> Skeleton::find_attachment(std::size_t slot,
                                                     std::string_view name) const {
    for (const Skin* skin : {skin_, default_skin_}) {
        if (const auto found = skin ? skin->find(slot, name) : std::nullopt) return found;
    }
    return std::nullopt;
}

std::vector<std::size_t> Skeleton::attachments_named(std::string_view skin,
                                                     std::string_view name) const {
    std::vector<std::size_t> named;
    for (const auto& [slot, attachments] : data_->skin(skin).slots) {
        if (const auto found = attachments.find(name); found != attachments.end()) {
            named.push_back(found->second);
        }
    }
    if (named.empty()) data_->refuse("attachment", std::string(skin) + ": " + std::string(name));
    return named;
}

float Skeleton::temp_alpha(std::string_view skin, std::string_view attachment) const {
    return temp_alpha_[attachments_named(skin, attachment).front()];
}

void Skeleton::set_temp_alpha(std::string_view skin, std::string_view attachment, float opacity) {
    for (const std::size_t index : attachments_named(skin, attachment)) {
        temp_alpha_[index] = std::clamp(opacity, 0.0f, 1.0f);
    }
}

void Skeleton::apply(const Animation& animation, float time, float weight) {
    for (const Curve& curve : animation.curves) {
        const auto property = curve.property;
        const bool scales = property == &BonePose::scale_x || property == &BonePose::scale_y;
        const float keyed =
            curve.at(time) * (scales || property == &BonePose::rotation ? 1 : scale_);
        Bone& bone = bones_[curve.bone];
        const float goal = scales ? bone.setup.*property * keyed : bone.setup.*property + keyed;
        bone.pose.*property = bone.pose.*property * (1 - weight) + goal * weight;
    }

    if (weight < 0.5f) return;  // pictures cannot be blended: they switch half-way
    for (const auto& [slot, keys] : animation.slots) {
        const auto next =
            std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const SlotTimeline::Key& key) { return t < key.time; });
        if (next != keys.begin()) shown_[slot] = find_attachment(slot, std::prev(next)->attachment);
    }
}

void Skeleton::update_world_transform() {
    const Transform flip{.a = flip_x ? -1.0f : 1.0f, .d = flip_y ? -1.0f : 1.0f};
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& pose = bones_[i].pose;
        const auto parent = data_->bones[i].parent;
        bones_[i].world =
            (parent ? bones_[*parent].world : flip) *
            Transform::of({pose.x, pose.y}, pose.rotation, {pose.scale_x, pose.scale_y});
    }

    pieces_.clear();
    vertices_.clear();
    for (const auto index : shown_) {
        if (index) add_piece(*index);
    }
}

void Skeleton::add_piece(std::size_t index) {
    const Attachment& attachment = data_->attachments[index];
    const std::size_t first = vertices_.size();
    pieces_.push_back({&attachment, temp_alpha_[index], first});

    const Size page = pages_[attachment.page]->size();
    for (const Vec2 texel : attachment.texels) {
        vertices_.push_back({.uv = {texel.x / page.width, texel.y / page.height}});
    }
    for (const auto& [vertex, bone, position, weight] : attachment.influences) {
        vertices_[first + vertex].position += bones_[bone].world(position * scale_) * weight;
    }
}

Vec2 Skeleton::bone_position(std::string_view name) const {
    return bones_[data_->bone_index(name)].world(Vec2{});
}

std::span<const MeshVertex> Skeleton::vertices_of(const Piece& piece) const {
    return std::span(vertices_).subspan(piece.first_vertex, piece.attachment->texels.size());
}

Rect Skeleton::box_of(const Piece& piece, const Transform& map) const {
    const auto vertices = vertices_of(piece);
    Rect box = Rect::at(map(vertices.front().position), {});
    for (const MeshVertex& vertex : vertices) box = box.united(Rect::at(map(vertex.position), {}));
    return box;
}

void Skeleton::look(float parent_alpha, std::vector<Sighting>& sightings) const {
    const Transform map = content_transform();
    for (const Piece& piece : pieces_) {
        const Rect box = box_of(piece, map);
        sightings.push_back({Sighting::Kind::attachment, piece.attachment->name,
                             piece.attachment->skin, box.center(), box,
                             parent_alpha * alpha * piece.alpha});
    }
}

std::optional<Rect> Skeleton::extent(const Transform& map) const {
    std::optional<Rect> all;
    for (const Piece& piece : pieces_) {
        const Rect box = box_of(piece, map);
        all = all ? all->united(box) : box;
    }
    return all;
}

void Skeleton::draw(Painter& painter) const {
    for (const Piece& piece : pieces_) {
        const Attachment& attachment = *piece.attachment;
        painter.mesh(pages_[attachment.page]->whole().texture, vertices_of(piece),
                     attachment.triangles, {attachment.color.faded(piece.alpha)});
    }
}

void Skeleton::hit_test(Vec2 point, std::vector<Node*>& hits) {
    const auto under_point = [&](const Piece& piece) {
        return piece.alpha >= least_alpha && box_of(piece, {}).contains(point);
    };
    if (std::any_of(pieces_.begin(), pieces_.end(), under_point)) hits.push_back(this);
}

}  // namespace dovrana
