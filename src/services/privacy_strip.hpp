#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

/// A few lines of text on a dark band across the screen, in front of everything.
class PrivacyStrip : public GameObject {
public:
    struct Params {
        std::vector<std::string> lines;
        Duration close_time{};  // none: it stays until it is closed
        float y_offset = 0;     // below the top of the visible area
        Callback shown;         // once it has faded in
        Callback tapped;
        Callback gone;  // whichever way it goes
    };

    PrivacyStrip(Group& parent, Context& context, Params params);

    void close();

protected:
    void on_destroy() override;

private:
    void create();
    void add_lines(Size size);

    Params params_;
    bool clicked_ = false;
};

}  // namespace dovrana
