#include "engine/scenes.hpp"

#include "engine/engine.hpp"
#include "platform/system.hpp"

#include <algorithm>

namespace dovrana {
namespace {

/// The last look of a scene that is leaving. Fading this out, and not the scene itself, costs one
/// layer, and lets the scene tear itself down as soon as it is told that it will hide.
class Afterimage : public Node {
public:
    Afterimage(Group& parent, const Scene* scene) : Node(parent) {
        if (!scene) return;
        region_.texture = std::make_shared<Texture>();
        Painter painter(region_.texture->source.emplace<DrawList>(), engine().screen);
        scene->paint(painter);
    }

protected:
    void draw(Painter& painter) const override {
        // The first scene comes out of black.
        const Color tint = region_.texture ? colors::white : colors::black;
        painter.quad(region_, engine().screen.area(), {tint});
    }

private:
    Region region_{.opaque = true};
};

}  // namespace

Scene::Scene(Group& parent) : Group(parent), hiding(engine().supervisor, "a scene listener") {}

bool is_left_behind(const Node& node) {
    if (!node.alive()) return true;
    for (const Node* at = &node; at; at = at->parent()) {
        if (const auto* scene = dynamic_cast<const Scene*>(at)) return !scene->visible;
    }
    return false;
}

Scenes::Scenes(Engine& engine) : engine_(engine), layer_(engine.stage.root.new_group()) {}

void Scenes::define(std::string name, Factory factory) {
    entries_[std::move(name)].factory = std::move(factory);
}

void Scenes::set_outlook(std::string name, Outlook outlook) {
    outlooks_[std::move(name)] = std::move(outlook);
}

const Scenes::Outlook* Scenes::outlook(std::string_view name) const {
    const auto found = outlooks_.find(std::string(name));
    return found == outlooks_.end() ? nullptr : &found->second;
}

void Scenes::expect(std::string_view name) {
    likely_next_ = name;
    if (is_changing()) return;  // the coming scene's pictures are being read; `finish` calls it
    keep_expected();
    read_ahead_current();
}

void Scenes::approach(std::string_view name) {
    approached_ = name;
    stop_leaving_out_for(approached_);
    narrow_for(approached_);
    take_when_read();
    if (is_changing()) return;
    keep_expected();
    read_ahead_current();
}

void Scenes::narrow(std::string name, Narrowing narrowing) {
    narrowings_[std::move(name)] = std::move(narrowing);
}

void Scenes::narrow_for(const std::string& scene) {
    if (scene == narrowed_for_) return;
    narrowed_for_ = scene;
    narrowed_.clear();
    const auto found = narrowings_.find(scene);
    if (found == narrowings_.end()) return;
    std::vector<std::string> narrowed;
    engine_.supervisor.guard("a scene's narrowing", [&] { narrowed = found->second(); });
    // Where the platform reads pictures ahead, a large one becomes its texture as it is taken,
    // which costs a frame of play far more than a frame of a change's fade: there all is read for
    // the change.
    if (engine_.platform.spare_threads > 0) narrowed_ = std::move(narrowed);
}

std::vector<std::string> Scenes::left_out() const {
    std::vector<std::string> prefixes = left_out_;
    prefixes.insert(prefixes.end(), narrowed_.begin(), narrowed_.end());
    return prefixes;
}

void Scenes::stop_leaving_out_for(const std::string& scene) {
    if (scene != left_out_until_) return;
    left_out_.clear();  // what it shows is wanted again
    left_out_until_.clear();
}

void Scenes::take_when_read() {
    to_take_.clear();
    if (shows_narrowed_) to_take_ = not_loaded(current_name_);
    if (approached_.empty()) return;
    const auto coming = not_loaded(approached_);
    to_take_.insert(to_take_.end(), coming.begin(), coming.end());
}

void Scenes::take_read() {
    // Those loaded are kept cached, as what the current scene or the approached one shows. Where
    // the platform reads them ahead rather than our own threads, taking one copies all its pixels
    // on the frame, which is a frame of play: one a frame there.
    std::vector<std::shared_ptr<const Picture>> loaded;
    load_some(to_take_, true, loaded, engine_.platform.spare_threads > 0 ? 3 : 1);
}

// A few pictures a frame: at most `pictures_a_frame`, or fewer if they are large. A picture that
// the platform has read ahead is made ready here, which walks all its pixels. A broken one is met
// again, and reported, as the scene is created.
bool Scenes::load_some(std::vector<std::string>& paths, bool may_wait,
                       std::vector<std::shared_ptr<const Picture>>& loaded,
                       std::size_t pictures_a_frame) {
    constexpr std::size_t picture_bytes_a_frame = std::size_t{4} << 20;
    std::size_t count = 0;
    std::size_t bytes = 0;
    bool waited = false;
    for (auto path = paths.begin();
         path != paths.end() && count < pictures_a_frame && bytes < picture_bytes_a_frame;) {
        if (may_wait && engine_.pictures.is_coming(*path)) {
            waited = true;
            ++path;
            continue;
        }
        const auto& picture = loaded.emplace_back(engine_.pictures.load(*path));
        if (picture) bytes += picture->bytes();
        path = paths.erase(path);
        ++count;
    }
    return waited;
}

void Scenes::leave_out(std::vector<std::string> prefixes, std::string until) {
    left_out_ = std::move(prefixes);
    left_out_until_ = std::move(until);
    if (!is_changing()) keep_expected();
}

void Scenes::read_ahead_current() {
    const Outlook& here = outlooks_[current_name_];
    std::vector<std::string> prefixes = here.pictures;
    prefixes.insert(prefixes.end(), here.later.begin(), here.later.end());
    auto paths = engine_.pictures.not_loaded(prefixes, left_out());
    // The scene approached comes soon: its pictures are wanted after the current scene's own.
    if (!approached_.empty()) {
        const auto coming = not_loaded(approached_);
        paths.insert(paths.end(), coming.begin(), coming.end());
    }
    engine_.pictures.read_ahead(paths);
}

std::vector<std::string> Scenes::not_loaded(const std::string& scene) const {
    const Outlook* there = outlook(scene);
    if (!there) return {};
    std::vector<std::string> except = there->later;
    const auto left = left_out();
    except.insert(except.end(), left.begin(), left.end());
    return engine_.pictures.not_loaded(there->pictures, except);
}

void Scenes::keep_expected() {
    const Outlook& here = outlooks_[current_name_];
    std::vector<std::string> prefixes = here.pictures;
    prefixes.insert(prefixes.end(), here.later.begin(), here.later.end());
    // Its own skeletons are read, if they are not yet, while it comes.
    std::vector<SkeletonFiles::Name> skeletons = here.skeletons;
    std::vector<std::string> scenes = here.next;
    scenes.insert(scenes.begin(), {likely_next_, approached_});
    // Of the scenes to come, only what they show at once: the rest is read while they are shown.
    const std::vector<std::string> left = left_out();
    std::vector<std::string> except = left;
    for (const std::string& scene : scenes) {
        const Outlook& there = outlooks_[scene];
        prefixes.insert(prefixes.end(), there.pictures.begin(), there.pictures.end());
        except.insert(except.end(), there.later.begin(), there.later.end());
        skeletons.insert(skeletons.end(), there.skeletons.begin(), there.skeletons.end());
    }
    engine_.pictures.expect(prefixes, except);
    engine_.pictures.let_go(left);
    engine_.skeletons.expect(skeletons);
}

bool Scenes::go_to(std::string_view name, Duration fade) {
    if (is_changing()) return false;
    if (!entries_.contains(name)) {
        engine_.platform.system.print_error("there is no scene " + std::string(name));
        return false;
    }
    next_ = {std::string(name), fade};
    return true;
}

void Scenes::remove(std::string_view name) {
    const auto found = entries_.find(name);
    if (found != entries_.end() && found->second.scene) found->second.unwanted = true;
}

void Scenes::update() {
    if (!layer_) return;  // the engine has shut down
    updates_since_begun_ = next_ ? 0 : std::min(updates_since_begun_ + 1, 2);
    if (next_) begin(*std::exchange(next_, std::nullopt));
    if (preparing_) prepare();
    if (fading_ && !preparing_ && !afterimage_) finish();
    if (!is_changing()) {
        // A frame's spare work: a few pictures that have been read ahead to be taken, or else a
        // step of a skeleton.
        if (!to_take_.empty()) {
            take_read();
        } else {
            engine_.skeletons.read_on();
        }
    }
    remove_unwanted();
}

void Scenes::begin(const Change& change) {
    fading_ = true;
    engine_.stage.set_blocked(true);
    const bool first = current_name_.empty();
    {
        const Costs::Span span(&engine_.costs, Cost::leaving);
        afterimage_ = layer_->add<Afterimage>(current());

        // Its last look stands in for it from here on, so it is out of sight and hides at once:
        // what it holds may go before the coming scene loads its own.
        const Handle<Scene> leaving = std::exchange(current_, {});
        hide(leaving, Phase::will);
        if (leaving) leaving->visible = false;
        hide(leaving, Phase::did);
        remove_unwanted();
    }

    previous_name_ = std::exchange(current_name_, change.name);
    likely_next_.clear();
    approached_.clear();
    to_take_.clear();
    shows_narrowed_ = false;
    stop_leaving_out_for(change.name);
    narrow_for(change.name);
    keep_expected();
    // Until the fade ends, only what the coming scene shows at once is read: the scene that it
    // replaces is still held, and its pixels with it. Nothing is shown before the first scene, so
    // it is as well built at once.
    const Outlook* there = outlook(change.name);
    Preparation preparation{change};
    preparation.pictures = not_loaded(change.name);
    engine_.pictures.read_ahead(preparation.pictures);
    if (first || !there) return build(change);
    for (const SkeletonFiles::Name& skeleton : there->skeletons) {
        if (!engine_.skeletons.is_loaded(skeleton)) preparation.skeletons.push_back(skeleton);
    }
    preparing_ = std::move(preparation);  // begun in this frame yet
}

// A step of a skeleton, or a few pictures, a frame. A skeleton or a picture that is being read
// ahead is waited for a while, rather than read here.
void Scenes::prepare() {
    constexpr int frames_to_wait = 20;
    Preparation& preparation = *preparing_;
    const bool may_wait = preparation.frames_waited < frames_to_wait;
    bool waited = false;
    auto& skeletons = preparation.skeletons;
    if (!skeletons.empty()) {
        const auto ready = std::find_if(skeletons.begin(), skeletons.end(), [&](const auto& name) {
            return !may_wait || !engine_.skeletons.is_coming(name);
        });
        if (ready != skeletons.end()) {
            // A step a frame. A broken one is met again, and reported, as the scene is created.
            if (engine_.skeletons.advance(*ready)) skeletons.erase(ready);
            return;
        }
        waited = true;  // and the pictures are made ready meanwhile
    }
    if (!preparation.pictures.empty()) {
        if (load_some(preparation.pictures, may_wait, preparation.loaded) || waited) {
            ++preparation.frames_waited;
        }
        return;
    }
    if (waited) {
        ++preparation.frames_waited;
        return;
    }
    // What was loaded is held until the scene holds it.
    const Preparation done = std::move(*std::exchange(preparing_, std::nullopt));
    build(done.change);
}

void Scenes::build(const Change& change) {
    {
        const Costs::Span span(&engine_.costs, Cost::building);
        current_ = load(entries_.at(change.name));
        show(Phase::will);
    }
    Node* afterimage = afterimage_.get();
    if (!afterimage) return;
    afterimage->to_front();
    if (change.fade <= 0ms) return afterimage->destroy();
    afterimage->tween(*afterimage, {.alpha = 0}, change.fade).then([afterimage] {
        afterimage->destroy();
    });
}

void Scenes::finish() {
    fading_ = false;
    engine_.stage.set_blocked(false);
    // What the scene did not show at once may be read now; it is taken as it comes.
    narrowed_for_.clear();
    shows_narrowed_ = !std::exchange(narrowed_, {}).empty();
    expect(std::string(likely_next_));
    if (shows_narrowed_) take_when_read();
    show(Phase::did);
}

Scene& Scenes::load(Entry& entry) {
    if (!entry.scene) {
        engine_.supervisor.guard("a scene's creation",
                                 [&] { entry.scene = entry.factory(*layer_); });
    }
    if (!entry.scene) {
        // An empty one stands in, and the next visit tries again.
        entry.scene = layer_->add<Scene>();
        entry.unwanted = true;
    }
    entry.scene->visible = true;
    return *entry.scene;
}

void Scenes::show(Phase phase) {
    if (current_) engine_.supervisor.guard("a scene's show", [&] { current_->on_show(phase); });
}

void Scenes::hide(const Handle<Scene>& leaving, Phase phase) {
    Scene* scene = leaving.get();
    if (!scene) return;
    engine_.supervisor.guard("a scene's hide", [&] { scene->on_hide(phase); });
    scene->hiding.emit(phase);
}

void Scenes::remove_unwanted() {
    for (auto& [name, entry] : entries_) {
        Scene* scene = entry.scene.get();
        if (!entry.unwanted || (scene && scene == current())) continue;
        entry.unwanted = false;
        if (scene) scene->destroy();
    }
}

}  // namespace dovrana
