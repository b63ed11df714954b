/*
 * Cuts an image into frames and plays sequences of them. While a sprite plays, a frame callback
 * passes the time since the last call to advance, which picks the frame from the time into the
 * pass. A sheet whose image did not load has no frames, and its sprite abandons itself on
 * construction.
 */
#include "engine/sprite.hpp"

#include "engine/engine.hpp"

#include <cmath>

namespace dovrana {

Sheet::Sheet(Engine& engine, std::string image, const SheetLayout& layout)
    : path(std::move(image)), frame_size(layout.frame_size) {
    const auto picture = engine.pictures.load(path);
    if (!picture) return;
    // Scales content units to fractions of the sheet: on a 200 by 100 sheet, a 50 by 50 frame at
    // (50, 0) spans 0.25 to 0.5 across and 0 to 0.5 down.
    const auto to_uv =
        Transform::of({}, 0, {1 / layout.sheet_size.width, 1 / layout.sheet_size.height});
    for (const Vec2 corner : layout.frames) {
        frames.push_back(picture->region(to_uv(Rect::at(corner, frame_size))));
    }
}

Sprite::Sprite(Group& parent, Sheet sheet, std::vector<Sequence> sequences)
    : Leaf(parent, sheet.frame_size),
      pass_ended(engine().supervisor, "a sprite listener"),
      sheet_(std::move(sheet)),
      sequences_(std::move(sequences)) {
    if (sheet_.frames.empty()) abandon();
    if (!sequences_.empty()) set_sequence(sequences_.front().name);
}

void Sprite::set_sequence(std::string_view name) {
    const auto found = std::find_if(sequences_.begin(), sequences_.end(),
                                    [&](const Sequence& each) { return each.name == name; });
    if (found == sequences_.end() || found->frames.empty()) {
        throw std::invalid_argument(sheet_.path + " has no sequence " + std::string(name));
    }
    pause();
    sequence_ = &*found;
    time_ = {};
    set_frame(sequence_->frames.front());
}

void Sprite::play() {
    if (is_playing() || !sequence_ || at_least_zero(sequence_->time) == 0ms) return;
    if (time_ + Clock::tolerance >= sequence_->time) time_ = {};
    playing_ = on_frame([this, last = engine().clock.cue()]() mutable {
        const Duration now = engine().clock.now();
        advance(now - std::exchange(last, now));
    });
}

void Sprite::set_frame(int frame) {
    frame_ = std::max(1, std::min(frame, static_cast<int>(sheet_.frames.size())));
}

void Sprite::advance(Duration step) {
    time_ += step;
    const double progress = (time_ + Clock::tolerance) / sequence_->time;
    const double passes = std::floor(std::max(progress, 0.0));
    const std::vector<int>& frames = sequence_->frames;
    if (passes >= 1 && !sequence_->loops) {
        pause();
        set_frame(frames.back());
    } else {
        // Whole passes are taken off: with four frames in 1 s, a time of 2.3 s leaves 0.3 s and
        // place 1.2, the second frame.
        time_ -= sequence_->time * passes;
        const double place = (progress - passes) * static_cast<double>(frames.size());
        set_frame(frames[std::min(static_cast<std::size_t>(place), frames.size() - 1)]);
    }
    // Emitted last, once the state is settled, and once even if the step spans several passes.
    if (passes >= 1) pass_ended.emit();
}

void Sprite::draw(Painter& painter) const {
    painter.quad(sheet_.frames[frame_ - 1], box(), {color, blend});
}

}  // namespace dovrana
