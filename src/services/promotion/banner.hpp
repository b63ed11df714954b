#pragma once

#include "services/promotion/games_list.hpp"
#include "toolkit/game_object.hpp"

namespace dovrana {

class BannerPromotion;

/// One game's picture at a time, under a title and between two arrows.
class Banner : public GameObject {
public:
    enum class Direction { prev = -1, none = 0, next = 1 };

    struct Record {
        PromotedGame game;
        std::string image;
        Directory image_dir = Directory::resources;
    };

    Banner(Group& parent, Context& context, BannerPromotion& promotion, float title_offset_y);

    /// While it is off, the picture and the arrows swallow touches.
    void enable(bool flag) { enabled_ = flag; }

    /// Takes in pictures that have arrived. The one on the screen stays until the next change.
    void update_data();

    void load_banner(Direction direction = Direction::none);

private:
    void load_data_file(float title_offset_y);
    void parse_data(const GamesList& games);
    void create(float title_offset_y);
    void update_buttons();
    void set_autorotate();
    bool show(const Record& record);
    void touch(const Touch& touch, const PromotedGame& game);

    BannerPromotion& promotion_;
    Group& ui_;
    Group& banner_;
    std::vector<Record> data_;
    int current_id_ = 1;
    bool enabled_ = true;
};

}  // namespace dovrana
