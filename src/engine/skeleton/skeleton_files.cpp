/*
 * Turns two JSON files, an atlas that cuts page images into regions and a skeleton that refers to
 * them, into one shared SkeletonData. The read functions throw on what is missing, mistyped or out
 * of range, and naming puts the file's path on the message. Reading runs them in the order in
 * which they depend on each other: atlas, bones, slots, skins, then animations. SkeletonFiles
 * drives a Reading to its end in load, or a step at a time in advance, or takes the result from
 * the read-ahead, and caches what it gets under the pair of paths.
 */
#include "engine/skeleton/skeleton_files.hpp"

#include "engine/json_reader.hpp"
#include "engine/read_ahead.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "platform/files.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace dovrana {
namespace {

using Json = nlohmann::json;

// Far inside the range of a float, so the cast in number cannot overflow.
constexpr double largest_number = 1e6;
constexpr float shortest_animation = 0.001f;  // seconds

// Both read_pose and read_curve go by this table, so a property added here can be set in a pose
// and animated alike.
constexpr std::pair<std::string_view, float BonePose::*> bone_properties[] = {
    {"x", &BonePose::x},
    {"y", &BonePose::y},
    {"rotation", &BonePose::rotation},
    {"scale_x", &BonePose::scale_x},
    {"scale_y", &BonePose::scale_y}};

// Needed only while a skeleton is read: read_setup copies the pages, and attachments keep a page
// index and texels in place of a region.
struct Atlas {
    struct Region {
        std::size_t page = 0;
        Rect pixels;
    };

    std::vector<AtlasPage> pages;
    std::map<std::string, Region> regions;
};

void require(bool sound, const char* fault) {
    if (!sound) throw std::runtime_error(fault);
}

// get_ref throws when the JSON holds another type and copies nothing, so the result lives no
// longer than the JSON it came from. The same goes for table.
const Json::array_t& list(const Json& json) {
    return json.get_ref<const Json::array_t&>();
}

const Json::object_t& table(const Json& json) {
    return json.get_ref<const Json::object_t&>();
}

/// A list of numbers that come in groups of `size`.
const Json::array_t& groups(const Json& json, std::size_t size) {
    // Calling list first makes a value that is not an array throw before its size is used. With a
    // size of 3, six numbers pass, while five or none are refused.
    require(!list(json).empty() && json.size() % size == 0, "a list of numbers is incomplete");
    return list(json);
}

float number(const Json& json) {
    const auto value = json.get<double>();
    require(std::abs(value) <= largest_number, "a number is too large");
    return static_cast<float>(value);
}

std::size_t index_below(std::size_t count, const Json& json) {
    // A negative number or one written with a fraction is not held as unsigned, so it is refused
    // too. With a count of 0 nothing passes.
    require(json.is_number_unsigned() && json.get<std::uint64_t>() < count,
            "an index is out of range");
    return json.get<std::size_t>();
}

BonePose read_pose(const Json& json) {
    BonePose pose;
    // A property that is absent keeps the default of BonePose.
    for (const auto& [name, property] : bone_properties) {
        if (const auto found = json.find(name); found != json.end())
            pose.*property = number(*found);
    }
    return pose;
}

Atlas read_atlas(const Json& json, const std::string& folder) {
    Atlas atlas;
    // Pages come before regions, whose page index is checked against the number of pages.
    for (const Json& page : list(json.at("pages"))) {
        atlas.pages.push_back({folder + page.get<std::string>()});
    }
    for (const auto& [name, region] : table(json.at("regions"))) {
        // A region is an array of page, left, top, width and height: [0, 10, 20, 30, 40] spans 10
        // to 40 across and 20 to 60 down on the first page.
        const std::size_t page = index_below(atlas.pages.size(), region.at(0));
        const Rect pixels = Rect::at({number(region.at(1)), number(region.at(2))},
                                     {number(region.at(3)), number(region.at(4))});
        require(!pixels.empty() && pixels.left >= 0 && pixels.top >= 0,
                "a region is empty or off its page");
        atlas.pages[page].used = atlas.pages[page].used.united(pixels);
        atlas.regions[name] = {page, pixels};
    }
    return atlas;
}

void read_region(const Json& json, std::size_t bone, const Rect& pixels, Attachment& region) {
    const BonePose pose = read_pose(json);
    // The negative height flips the quad vertically. With width 40, height 20 and no rotation, the
    // corner (0, 0) is half a unit from the centre on both axes and lands at (-20, 10) from the
    // pose's position.
    const Transform place = Transform::of({pose.x, pose.y}, pose.rotation,
                                          {number(json.at("width")), -number(json.at("height"))});
    for (const Vec2 corner : unit_rect.corners()) {
        // The size of texels is the index of the vertex about to be added, so the influence has to
        // go in before its texel.
        region.influences.push_back(
            {region.texels.size(), bone, place(corner - unit_rect.center())});
        region.texels.push_back(pixels.point(corner.x, corner.y));
    }
    // The two triangles share the diagonal from corner 0 to corner 2, which relies on the corners
    // coming in order around the rectangle.
    region.triangles = {0, 1, 2, 0, 2, 3};
}

void read_mesh(const Json& json, std::size_t bone_count, const Rect& pixels, Attachment& mesh) {
    const auto& vertices = list(json.at("vertices"));
    const auto& uvs = groups(json.at("uvs"), 2);
    // Triangles hold 16-bit indices, and this limit keeps the cast below from losing bits.
    require(vertices.size() <= UINT16_MAX, "a mesh has too many vertices");
    // groups has refused an empty list of uvs, so a mesh without vertices fails here as well.
    require(uvs.size() == 2 * vertices.size(), "a mesh's uvs do not match its vertices");
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        mesh.texels.push_back(pixels.point(number(uvs[2 * i]), number(uvs[2 * i + 1])));
        require(!vertices[i].empty(), "a vertex follows no bone");
        // A vertex may follow several bones. Each share holds a bone's index, a position for that
        // bone and a last number, which read_region leaves at its default.
        for (const Json& share : list(vertices[i])) {
            mesh.influences.push_back({i,
                                       index_below(bone_count, share.at(0)),
                                       {number(share.at(1)), number(share.at(2))},
                                       number(share.at(3))});
        }
    }
    for (const Json& corner : groups(json.at("triangles"), 3)) {
        mesh.triangles.push_back(static_cast<std::uint16_t>(index_below(vertices.size(), corner)));
    }
}

Attachment read_attachment(const Json& json, const SkeletonData& data, std::size_t slot,
                           const Atlas& atlas) {
    const auto name = json.at("region").get<std::string>();
    const auto found = atlas.regions.find(name);
    // The next line dereferences found, so this relies on refuse not returning.
    if (found == atlas.regions.end()) data.refuse("atlas region", name);
    const auto& [page, pixels] = found->second;

    Attachment attachment{.page = page};
    if (const auto rgb = json.find("color"); rgb != json.end()) {
        attachment.color = {number(rgb->at(0)), number(rgb->at(1)), number(rgb->at(2))};
    }
    // With vertices it is a mesh that may follow many bones. Without them it is a rectangle on the
    // slot's own bone, so slots have to be read before skins.
    if (json.contains("vertices")) {
        read_mesh(json, data.bones.size(), pixels, attachment);
    } else {
        read_region(json, data.slots[slot].bone, pixels, attachment);
    }
    return attachment;
}

void read_skin(const std::string& name, const Json& json, const Atlas& atlas, SkeletonData& data) {
    // The reference stays valid because the loop grows data.attachments and not data.skins.
    Skin& skin = data.skins.emplace_back(Skin{name});
    for (const auto& [slot_name, attachments] : table(json)) {
        const std::size_t slot = data.slot_index(slot_name);
        for (const auto& [attachment_name, fields] : table(attachments)) {
            // The index is taken before the attachment is added, so it is that of the one appended
            // next.
            skin.slots[slot][attachment_name] = data.attachments.size();
            auto& added = data.attachments.emplace_back(read_attachment(fields, data, slot, atlas));
            added.name = attachment_name;
            added.skin = name;
        }
    }
}

template <class Key>
void require_order(const std::vector<Key>& keys) {
    const auto earlier = [](const Key& a, const Key& b) { return a.time < b.time; };
    // Equal times pass: 0, 0.5, 0.5 is in order, while 0.5, 0.4 is not.
    require(std::is_sorted(keys.begin(), keys.end(), earlier), "keys are out of order");
}

Curve read_curve(const Json& json, const SkeletonData& data, std::size_t bone,
                 std::string_view property) {
    Curve curve{bone};
    for (const auto& [name, member] : bone_properties) {
        // For an unknown name the member pointer stays null, which the check below refuses.
        if (name == property) curve.property = member;
    }
    if (!curve.property) data.refuse("bone property", property);

    const auto& keys = groups(json, 3);
    curve.keys.reserve(keys.size() / 3);
    // Keys lie flat in one array, three numbers to a key: six numbers give two keys, which start
    // at 0 and 3.
    for (std::size_t i = 0; i < keys.size(); i += 3) {
        curve.keys.push_back({number(keys[i]), number(keys[i + 1]), number(keys[i + 2])});
    }
    require_order(curve.keys);
    return curve;
}

SlotTimeline read_timeline(const Json& json, const SkeletonData& data, std::size_t slot) {
    SlotTimeline timeline{slot};
    for (const Json& key : list(json)) {
        const auto name = key.at(1).is_null() ? "" : key.at(1).get<std::string>();
        const auto holds_it = [&](const Skin& skin) { return skin.find(slot, name).has_value(); };
        // A name that is not empty must be held for this slot by at least one skin, no matter
        // which, so the skins have to be complete before any animation is read.
        if (!name.empty() && std::none_of(data.skins.begin(), data.skins.end(), holds_it)) {
            data.refuse("attachment", name);
        }
        timeline.keys.push_back({number(key.at(0)), name});
    }
    require_order(timeline.keys);
    return timeline;
}

Animation read_animation(const std::string& name, const Json& json, const SkeletonData& data) {
    Animation animation{name, number(json.at("duration"))};
    // A duration of 0.001 becomes the same float as the limit and passes; zero and negative ones
    // fail.
    require(animation.duration >= shortest_animation, "an animation has no length");
    // On a const JSON object the operator [] requires the key to exist, hence the check first. An
    // animation may lack bones, slots or events.
    if (json.contains("bones")) {
        for (const auto& [bone_name, curves] : table(json["bones"])) {
            const std::size_t bone = data.bone_index(bone_name);
            for (const auto& [property, keys] : table(curves)) {
                animation.curves.push_back(read_curve(keys, data, bone, property));
            }
        }
    }
    if (json.contains("slots")) {
        for (const auto& [slot_name, keys] : table(json["slots"])) {
            animation.slots.push_back(read_timeline(keys, data, data.slot_index(slot_name)));
        }
    }
    if (json.contains("events")) {
        for (const Json& event : list(json["events"])) {
            // An event is an array of a number and one or two strings.
            animation.events.push_back({number(event.at(0)), event.at(1).get<std::string>(),
                                        event.size() > 2 ? event[2].get<std::string>() : ""});
        }
        require_order(animation.events);
    }
    return animation;
}

/// All but the animations.
SkeletonData read_setup(const Json& json, const std::string& path, const Atlas& atlas) {
    SkeletonData data{path, atlas.pages};
    for (const Json& fields : list(json.at("bones"))) {
        BoneData bone{.name = fields.at("name").get<std::string>(), .setup = read_pose(fields)};
        if (fields.contains("parent")) {
            // The lookup happens before this bone is added, so it can find only bones listed
            // earlier: a parent has to precede its children, and no bone can be its own ancestor.
            bone.parent = data.bone_index(fields["parent"].get<std::string>());
        }
        data.bones.push_back(std::move(bone));
    }
    for (const Json& slot : list(json.at("slots"))) {
        data.slots.push_back({slot.at("name").get<std::string>(),
                              data.bone_index(slot.at("bone").get<std::string>()),
                              slot.value("attachment", "")});
    }
    // Skins go last, as they refer to slots and bones. The library keeps JSON objects as sorted
    // maps, so skins are stored in order of name, not in that of the file.
    for (const auto& [name, skin] : table(json.at("skins"))) read_skin(name, skin, atlas, data);
    return data;
}

void read_animations(const Json& json, SkeletonData& data) {
    for (const auto& [name, animation] : table(json.at("animations"))) {
        data.animations.push_back(read_animation(name, animation, data));
    }
}

/// What `work` gives, with the file's name put on whatever goes wrong.
template <class Work>
auto naming(const std::string& path, Work work) {
    // The error is rebuilt as a runtime_error, so its first type does not reach the caller, only
    // its message.
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot load " + path + ": " + error.what());
    }
}

std::string text_of(const Files& files, const std::string& path) {
    auto text = files.read(Directory::resources, path);
    require(text.has_value(), "there is no such file");
    // The optional ends with this function, so its text is moved out rather than copied.
    return std::move(*text);
}

// As much of a skeleton's text as a step reads, a millisecond or two in the browser.
constexpr std::size_t bytes_a_step = 128 << 10;

// The read-ahead knows a skeleton by one path: both, a line apart.
constexpr char between = '\n';

// The read-ahead's callback splits this at the first line break, so a skeleton's path must not
// contain one.
std::string joined(const SkeletonFiles::Name& name) {
    return name.first + between + name.second;
}

}  // namespace

/// A skeleton file and its atlas, read a step at a time: the atlas and the skeleton's text as it
/// is made, then a part of the text at each step, then the skeleton data from what it holds in two
/// steps, each of which lets go of what it has read, which takes as long as reading it.
class SkeletonFiles::Reading {
public:
    // The initializers use this->name because the parameter has been moved from by then. A missing
    // file or a broken atlas throws here, before any step is taken.
    Reading(const Files& files, Name name)
        : name(std::move(name)),
          atlas_(naming(this->name.second,
                        [&] {
                            const std::string& path = this->name.second;
                            // The folder keeps its slash: art/hero.json gives art/. Without a
                            // slash rfind returns npos, adding 1 wraps it to 0, and the folder is
                            // empty.
                            return read_atlas(read_json(text_of(files, path)),
                                              path.substr(0, path.rfind('/') + 1));
                        })),
          json_(naming(this->name.first, [&] { return text_of(files, this->name.first); })) {}

    /// Takes the next step, reading about `bytes` of the text if it is not read: the skeleton
    /// data after the last.
    std::shared_ptr<const SkeletonData> step(std::size_t bytes) {
        return naming(name.first, [&]() -> std::shared_ptr<const SkeletonData> {
            // A null result means that there is more to do, since failures throw. Even the call
            // that finishes the text returns null and leaves the setup to the next one.
            if (!json_.is_done()) {
                json_.advance(bytes);
                return nullptr;
            }
            if (!data_) {
                document_ = json_.take();
                data_ = read_setup(document_, name.first, atlas_);
                // Timelines check their names against data_->skins, so the animations no longer
                // need this part of the JSON.
                document_.erase("skins");
                return nullptr;
            }
            read_animations(document_, *data_);
            document_ = nullptr;
            // data_ stays set though its content has moved away, so a Reading is used up once it
            // has given its data.
            return std::make_shared<const SkeletonData>(std::move(*data_));
        });
    }

    // Must be declared ahead of atlas_ and json_, whose initializers read it: members are
    // initialized in the order of their declaration.
    const Name name;

private:
    Atlas atlas_;
    JsonReading json_;
    Json document_;  // once the text is read
    // Set once bones, slots and skins are read, which tells step that the animations come next.
    std::optional<SkeletonData> data_;
};

namespace {

/// Both files, into skeleton data, at once.
std::shared_ptr<const SkeletonData> read_both(const Files& files, const SkeletonFiles::Name& name) {
    SkeletonFiles::Reading reading(files, name);
    for (;;) {
        if (auto data = reading.step(SIZE_MAX)) return data;
    }
}

}  // namespace

SkeletonFiles::SkeletonFiles(const Files& files, Costs* costs, bool thread)
    : files_(files), costs_(costs) {
    if (!thread) return;
    // The callback uses no member but files_, so cache_ and reading_ are left to the callers of
    // this class.
    read_ahead_ = std::make_unique<ReadAhead<SkeletonData>>(1, [this](const std::string& both) {
        const std::size_t line = both.find(between);
        return read_both(files_, {both.substr(0, line), both.substr(line + 1)});
    });
}

// Defined here because the unique pointers need the full types of Reading and ReadAhead, which the
// header only declares.
SkeletonFiles::~SkeletonFiles() = default;

std::shared_ptr<const SkeletonData> SkeletonFiles::load(const std::string& skeleton_path,
                                                        const std::string& atlas_path) {
    const Name name{skeleton_path, atlas_path};
    // This puts an empty entry into the cache, which remains if loading throws. That is why
    // is_loaded checks the pointer as well as the key.
    auto& data = cache_[name];
    if (data) return data;
    // Opened after the look into the cache, so a skeleton that is already loaded is not counted.
    const Costs::Span span(costs_, Cost::skeletons);
    // A skeleton read a step at a time is read to its end.
    auto reading = reading_ && reading_->name == name ? std::move(reading_) : nullptr;
    // When this gives null, the skeleton is read from the start below.
    if (!reading && read_ahead_) data = read_ahead_->take(joined(name));
    if (data) return data;
    // A failure is met again here, where it is thrown to the caller.
    if (!reading) reading = std::make_unique<Reading>(files_, name);
    while (!data) data = reading->step(SIZE_MAX);
    return data;
}

bool SkeletonFiles::advance(const Name& name) {
    if (is_loaded(name)) return true;
    const Costs::Span span(costs_, Cost::skeletons);
    try {
        if (!reading_ || reading_->name != name) {
            if (read_ahead_) {
                if (auto data = read_ahead_->take(joined(name))) {
                    cache_[name] = std::move(data);
                    return true;
                }
            }
            // This replaces a Reading of another skeleton, whose progress is lost. The constructor
            // already reads both files, which is enough for one call.
            reading_ = std::make_unique<Reading>(files_, name);
            return false;
        }
        // A text of 300 KiB takes about three of these steps, so with the call that makes the
        // Reading and the two that build the data, advance is called about six times.
        auto data = reading_->step(bytes_a_step);
        if (!data) return false;
        cache_[name] = std::move(data);
    } catch (const std::exception&) {
        // Loading it then meets the failure again, and throws it to the caller.
        reading_.reset();
        return true;
    }
    reading_.reset();
    return true;
}

bool SkeletonFiles::is_coming(const Name& name) const {
    // A Reading already holds the text of the skeleton and the finished atlas, so there is no file
    // left to wait for.
    if (is_loaded(name) || (reading_ && reading_->name == name)) return false;
    if (read_ahead_ && read_ahead_->is_coming(joined(name))) return true;
    // A missing file is not coming: loading it fails at once.
    const auto fetching = [this](const std::string& path) {
        return !files_.has_arrived(path) && files_.exists(Directory::resources, path);
    };
    return fetching(name.first) || fetching(name.second);
}

void SkeletonFiles::expect(const std::vector<Name>& names) {
    if (!read_ahead_) {
        // The order of the names is kept, and read_on favours the earlier ones.
        expected_.clear();
        for (const Name& name : names) {
            if (!is_loaded(name)) expected_.push_back(name);
        }
        return;
    }
    std::vector<std::string> wanted;
    for (const Name& name : names) {
        if (!is_loaded(name)) wanted.push_back(joined(name));
    }
    read_ahead_->wish_for(wanted);
}

void SkeletonFiles::read_on() {
    // Some may have been loaded directly since they were named. With a thread expected_ stays
    // empty, and this method does nothing.
    std::erase_if(expected_, [this](const Name& name) { return is_loaded(name); });
    // A skeleton whose files are still being fetched is passed over, so it does not hold up those
    // after it. advance leaves expected_ alone, so the iterator is still valid for the erase.
    const auto next = std::find_if(expected_.begin(), expected_.end(),
                                   [this](const Name& name) { return !is_coming(name); });
    // One that fails is left for its load to report.
    if (next != expected_.end() && advance(*next)) expected_.erase(next);
}

}  // namespace dovrana
