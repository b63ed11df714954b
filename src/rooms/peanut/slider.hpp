#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

/// A row of six bottles that turns under the finger, largest in the middle of the screen.
/// Its x coordinates must be the content's.
class Slider : public GameObject {
public:
    struct Params {
        float size_x = 96;
        float start_x = center_x;
        float start_y = 0;

        /// Gets a tapped bottle's number, from 1, and its x.
        std::function<void(int data_index, float x)> item_callback;
    };

    Slider(Group& parent, Context& context, Params params);

    // Both only call off a settling that is about to happen.
    void addSlideListener() { cancel_timer("settle"); }
    void removeSlideListener() { cancel_timer("settle"); }

private:
    static constexpr int count = 6;

    void follow(int index, const Touch& touch);
    void put(int index, float place);
    void lay_out_around(int index);
    float fit_to(int index, float place);

    Params params_;
    std::array<Node*, count> bottles_{};
    int centered_ = 0;
    float grab_x_ = 0;  // in the held bottle's own coordinates
    float touch_down_x_ = 0;
};

}  // namespace dovrana
