#pragma once

#include "engine/group.hpp"
#include "engine/picture.hpp"
#include "engine/skeleton/skeleton_files.hpp"

#include <map>

namespace dovrana {

/// A scene that comes shows "will" before its cross-fade and "did" after it. One that leaves hides
/// "will" and then "did" as the change begins: its last look fades out in its place.
enum class Phase { will, did };

/// One screen of the game, and the group that shows it. It is created by its constructor and stays
/// loaded, seen or not, until it is removed.
class Scene : public Group {
public:
    explicit Scene(Group& parent);

    /// For other modules; the scene's own `on_hide` comes first.
    Signal<Phase> hiding;

protected:
    virtual void on_show(Phase) {}
    virtual void on_hide(Phase) {}

private:
    friend class Scenes;
};

/// Whether the node is gone, or lies in a scene that is not shown: from the start of its fade out
/// until it is shown again. A node outside every scene is in none that was left.
bool is_left_behind(const Node& node);

/// Knows the scenes by name and changes between them, always at the end of a frame.
class Scenes {
public:
    /// Adds the scene to the given group.
    using Factory = std::function<Scene&(Group&)>;

    /// What to read ahead: a scene's pictures while it comes and while it is shown. Those that it
    /// shows at once stay cached while a scene that leads to it is shown, but are not read then:
    /// pixels read ahead are held until they are loaded. Each is named by the beginnings of the
    /// paths.
    struct Outlook {
        std::vector<std::string> pictures;  // of what it shows at once
        std::vector<std::string>
            later;  // of what it shows only after a while, inside or besides those
        std::vector<std::string> next;               // the scenes that it leads to
        std::vector<SkeletonFiles::Name> skeletons;  // of what it shows at once
    };

    explicit Scenes(Engine& engine);

    void define(std::string name, Factory factory);
    void set_outlook(std::string name, Outlook outlook);
    /// Null for a scene without one.
    const Outlook* outlook(std::string_view name) const;

    /// Names a scene that is likely to come next, besides those of the outlook, so that what it
    /// shows at once stays cached. Named during a change, it counts once the fade has ended.
    void expect(std::string_view name = {});

    /// Reads ahead what the named scene shows at once, for a change to it that comes within a
    /// moment, besides the current scene's pictures, and loads a few pictures of it a frame as
    /// they are read, so that the change need not wait for them. Forgotten as the next change
    /// begins.
    void approach(std::string_view name);

    /// Beginnings of the paths of pictures that the scenes to come will not show though their
    /// outlooks name them (the other one of two looks, say), in place of those named before: they
    /// are neither kept cached nor read ahead for any scene until a change to `until` begins.
    void leave_out(std::vector<std::string> prefixes, std::string until);

    /// Tells, as a change to the scene comes, the beginnings of the paths of pictures that its
    /// outlook names and that it will not show at once this time: the other one of two looks, say.
    /// Asked as the scene is approached, or else as the change to it begins.
    using Narrowing = std::function<std::vector<std::string>()>;
    /// What the narrowing names is neither read nor kept while the scene comes, and is let go
    /// unless in use; once the scene is shown it is read, and loaded a few pictures a frame. Where
    /// the platform reads pictures ahead, rather than our own threads, the narrowing is asked all
    /// the same, but what it names is read for the change.
    void narrow(std::string name, Narrowing narrowing);

    /// Cross-fades to a scene. False when that is dropped: another change is under way, or no
    /// scene has the name, which is reported. The old scene hides at once, and while its last look
    /// still shows, what the new one shows at once and is not loaded yet is loaded a little a
    /// frame; then it is created and the fade begins. The first scene is created at once.
    bool go_to(std::string_view name, Duration fade = {});

    /// Destroys a scene once it is out of sight, so that its next visit creates it afresh.
    void remove(std::string_view name);

    bool is_changing() const { return next_.has_value() || fading_ || preparing_.has_value(); }
    /// Whether a change began in the last update or the one before: the old scene's last look
    /// holds its pictures until it is first drawn.
    bool has_begun_a_change() const { return updates_since_begun_ < 2; }
    Scene* current() const { return current_.get(); }
    const std::string& current_name() const { return current_name_; }
    const std::string& previous_name() const { return previous_name_; }

    void update();

private:
    struct Entry {
        Factory factory;
        Handle<Scene> scene;
        bool unwanted = false;
    };

    struct Change {
        std::string name;
        Duration fade{};
    };

    /// What a scene shows at once, loaded before it is created.
    struct Preparation {
        Change change;
        std::vector<SkeletonFiles::Name> skeletons;
        std::vector<std::string> pictures;
        std::vector<std::shared_ptr<const Picture>> loaded;  // kept from the cache's budget
        int frames_waited = 0;
    };

    /// Keeps cached, and reads the skeletons of, what the current scene shows and what the scenes
    /// that it leads to show at once.
    void keep_expected();
    /// What the current scene shows and is not loaded yet, and what the scene approached shows at
    /// once, read ahead in place of what was before.
    void read_ahead_current();
    /// Ends `leave_out` if it lasts until this scene, which is about to come.
    void stop_leaving_out_for(const std::string& scene);
    /// Asks the scene's narrowing, unless it was asked for this change already.
    void narrow_for(const std::string& scene);
    /// What is left out, whether for the scenes to come or for the one that comes now.
    std::vector<std::string> left_out() const;
    /// The pictures of the one approached that are not loaded yet, and of the current scene if it
    /// came narrowed, to be loaded a few a frame as they are read.
    void take_when_read();
    /// Loads a few of those pictures that have been read, if any have.
    void take_read();
    /// Loads a frame's few of these pictures, which leave the list, into `loaded`; those still
    /// being read are passed over if it may wait for them. True when one was passed over.
    bool load_some(std::vector<std::string>& paths, bool may_wait,
                   std::vector<std::shared_ptr<const Picture>>& loaded,
                   std::size_t pictures_a_frame = 3);
    /// The pictures that a scene shows at once and that are not loaded yet.
    std::vector<std::string> not_loaded(const std::string& scene) const;
    void begin(const Change& change);
    void prepare();
    void build(const Change& change);
    void finish();
    Scene& load(Entry& entry);
    void show(Phase phase);
    void hide(const Handle<Scene>& leaving, Phase phase);
    void remove_unwanted();

    Engine& engine_;
    Handle<Group> layer_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, Outlook> outlooks_;
    std::optional<Change> next_;
    std::optional<Preparation> preparing_;
    bool fading_ = false;
    int updates_since_begun_ = 2;
    Handle<Node> afterimage_;
    Handle<Scene> current_;
    std::string current_name_;
    std::string previous_name_;
    std::string likely_next_;  // as `expect` was last told, since the current scene began
    std::string approached_;   // as `approach` was last told, since the current scene began
    std::vector<std::string> to_take_;  // read ahead, and loaded a few a frame as they are read
    std::vector<std::string> left_out_;
    std::string left_out_until_;
    std::map<std::string, Narrowing, std::less<>> narrowings_;
    std::vector<std::string> narrowed_;  // left out while the scene that it was asked for comes
    std::string narrowed_for_;
    bool shows_narrowed_ = false;  // the current scene came without what its narrowing named
};

}  // namespace dovrana
