#pragma once

#include "clinic/progress_strip.hpp"
#include "rooms/bee/bees.hpp"
#include "rooms/puzzle.hpp"

namespace dovrana {

class BeeRoom;

/// The bee room's puzzle: catch eight bees in the net. Each spider caught costs one of them.
class BeePopup : public Puzzle {
public:
    /// `room` and `game_ref` are the same room.
    BeePopup(Group& parent, Room& room, BeeRoom& game_ref);

protected:
    void on_opened() override;
    void on_close_pressed() override { stop_net(); }
    void hide() override { hide(false); }

private:
    void add_clouds();
    void drift(Node& cloud, float step);
    void add_net();
    void fetch_net();
    void stop_net();
    void update();
    bool is_in_net(const Node& creature) const;
    void put_in_net(Node& creature);
    void collectBee();
    void collectSpider();
    void hide(bool done);

    BeeRoom& game_ref_;
    Group& field_;  // in content coordinates, as if the puzzle stood in the middle of the screen
    Handle<Group> net_back_;
    Handle<Group> net_;
    Handle<Group> net_bag_;
    Handle<Bee> bee_;
    Handle<Spider> spider_;
    Handle<ProgressStrip> progress_bar_;
    std::vector<Handle<Node>> collected_bees_;
    Vec2 grab_offset_;
};

}  // namespace dovrana
