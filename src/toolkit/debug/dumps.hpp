#pragma once

#include <string>

namespace dovrana {

class Context;
class Node;
struct Timer;

/// Writes out what the game holds, for a developer to study: its screen, its timers, its skeletons.
class Dumps {
public:
    enum class Shot { screen = 1, scene, stage };

    explicit Dumps(Context& context) : context_(context) {}

    /// An unseen strip along the top. Each touch on it saves a numbered picture in the documents.
    Node& screenshotButton(Shot mode = Shot::screen);

    /// Saves each animation of a bundled skeleton as a document of its own, with lists of their
    /// names and events, and the rest of the skeleton as `output_file` unless that is empty.
    /// False when the file is no skeleton, or anything could not be saved.
    bool export_skeleton_animations(const std::string& file, const std::string& output_file = "",
                                    const std::string& prefix = "anim_");

    /// In debug builds only.
    void print_timers(bool detail = false) const;
    void list_timers() const;

private:
    void take_screenshot(Shot mode);
    void print_fields(const Timer& timer) const;

    Context& context_;
    int shots_taken_ = 0;
};

}  // namespace dovrana
