#pragma once

#include "engine/node.hpp"
#include "engine/painter.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace dovrana {

/// A figure of bones and the pictures on them. What it shows changes only in
/// `update_world_transform`. Every method refuses a name that the data lacks.
class Skeleton : public Node {
public:
    /// `scale` multiplies every length of the data. Throws if a page of the atlas is unusable.
    Skeleton(Group& parent, std::shared_ptr<const SkeletonData> data, float scale = 1);

    bool flip_x = false;
    bool flip_y = false;  // the data's y grows upward, so this stands the figure on its feet

    const SkeletonData& data() const { return *data_; }

    void set_to_setup_pose();

    /// Where a bone rests in its parent, scaled. Animations move it from there.
    Vec2 setup_position(std::size_t bone) const;
    void set_setup_position(std::size_t bone, Vec2 position);

    /// Skins layer: slots for which this one has nothing keep what they show.
    void set_skin(std::string_view name);

    /// Empties the slots that `set_skin` fills. False for a name that no skin has.
    bool remove_skin(std::string_view name);

    /// From the skin set last, or else from the default skin.
    void set_attachment(std::string_view slot, std::string_view attachment);

    /// `tempAlpha` is the opacity of an attachment on this skeleton alone, whether or not it is
    /// shown. Both address every attachment of that name in the skin.
    float temp_alpha(std::string_view skin, std::string_view attachment) const;
    void set_temp_alpha(std::string_view skin, std::string_view attachment, float alpha);

    /// Moves what an animation keys `weight` of the way to its pose at `time`.
    void apply(const Animation& animation, float time, float weight = 1);

    /// Redraws the figure from its pose.
    void update_world_transform();

    /// A bone's origin as last drawn, in the skeleton's own coordinates.
    Vec2 bone_position(std::string_view name) const;

    void look(float parent_alpha, std::vector<Sighting>& sightings) const override;
    std::optional<Rect> extent(const Transform& map) const override;

protected:
    void draw(Painter& painter) const override;
    void hit_test(Vec2 point, std::vector<Node*>& hits) override;

private:
    struct Bone {
        BonePose setup;
        BonePose pose;
        Transform world;
    };

    /// An attachment as last drawn.
    struct Piece {
        const Attachment* attachment = nullptr;
        float alpha = 1;
        std::size_t first_vertex = 0;
    };

    std::optional<std::size_t> find_attachment(std::size_t slot, std::string_view name) const;
    std::vector<std::size_t> attachments_named(std::string_view skin, std::string_view name) const;
    void add_piece(std::size_t index);
    std::span<const MeshVertex> vertices_of(const Piece& piece) const;
    Rect box_of(const Piece& piece, const Transform& map) const;

    std::shared_ptr<const SkeletonData> data_;
    float scale_;
    std::vector<std::shared_ptr<const Picture>> pages_;
    const Skin* default_skin_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<std::optional<std::size_t>> shown_;  // the attachment on each slot
    std::vector<float> temp_alpha_;                  // of each attachment
    std::vector<Piece> pieces_;
    std::vector<MeshVertex> vertices_;
};

}  // namespace dovrana
