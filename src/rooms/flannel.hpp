#pragma once

#include "rooms/tool.hpp"

namespace dovrana {

/// Lies folded on its shelf, and unfolds into a cloth in the hand.
class Flannel : public Tool {
public:
    Flannel(Group& parent, Room& room, const ToolSpec& tool_spec, std::string_view cloth, Size size)
        : Tool(parent, room, tool_spec), cloth_(add_picture(cloth, size)) {
        add_picture("flanel_shelves.png", {60, 45}).to_back();
        cloth_.alpha = unseen;
    }

protected:
    void on_pick_up(const Touch&) override { cloth_.alpha = 1; }
    void on_arrival() override { cloth_.alpha = unseen; }

private:
    Image& cloth_;
};

}  // namespace dovrana
