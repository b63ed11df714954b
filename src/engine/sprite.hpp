#pragma once

#include "engine/leaf.hpp"
#include "engine/picture.hpp"

namespace dovrana {

/// Where the frames lie on a sheet, in content units whatever the density of its image.
struct SheetLayout {
    Size sheet_size;
    Size frame_size;
    std::vector<Vec2> frames;  // top left corners
};

/// An image cut into frames. It has none when the image did not load.
struct Sheet {
    Sheet(Engine& engine, std::string image, const SheetLayout& layout);

    std::string path;
    Size frame_size;
    std::vector<Region> frames;
};

struct Sequence {
    std::string name;
    std::vector<int> frames;  // numbered from 1
    Duration time{};          // of one pass
    bool loops = true;
};

/// Shows one frame of a sheet at a time. It starts paused on the first sequence or, if it is given
/// none, on the sheet's first frame.
class Sprite : public Leaf {
public:
    Sprite(Group& parent, Sheet sheet, std::vector<Sequence> sequences = {});

    /// After each pass, of a looping sequence too.
    Signal<> pass_ended;

    /// It plays on when the game object that holds it is paused.
    bool ignore_pause = false;

    /// Rewinds to the start of that sequence and pauses. Throws for a name that it does not have.
    void set_sequence(std::string_view name);
    void play();
    void pause() { playing_.cancel(); }
    bool is_playing() const { return playing_.running(); }

    /// The frame of the sheet, from 1.
    int frame() const { return frame_; }
    void set_frame(int frame);

protected:
    void on_destroy() override { pass_ended.disconnect_all(); }
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::image, sheet_.path}; }
    Rect touch_part() const override { return sheet_.frames[frame_ - 1].solid; }

private:
    void advance(Duration step);

    Sheet sheet_;
    std::vector<Sequence> sequences_;
    const Sequence* sequence_ = nullptr;
    Duration time_{};  // into the pass
    int frame_ = 1;
    TaskHandle playing_;
};

}  // namespace dovrana
