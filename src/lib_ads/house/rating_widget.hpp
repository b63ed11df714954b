#pragma once

#include "lib_ads/house/creative_data.hpp"
#include "toolkit/game_object.hpp"

namespace dovrana::house {

/// Positions count from the widget's left edge.
struct RatingStyle {
    float item_width = 205;
    float stars_min_x = 7;
    float stars_max_x = 74;
    float stars_scale = 0.695f;
    float text_min_x = 81;
    Vec2 text_offset{14, 3};  // from the icon
    float font_size = 15;
    Color font_color = Color::rgb(191, 191, 191);
};

/// Five stars and the number of users, standing on one line.
class RatingWidget : public GameObject {
public:
    RatingWidget(Group& parent, Context& context, const RatingStyle& style, const Rating& rating);

private:
    void add_stars(const RatingStyle& style, double rating_value);
    void add_users(const RatingStyle& style, double users_value);
};

RatingWidget& new_rating_widget(Group& parent, Context& context, const RatingStyle& style,
                                const Rating& rating);

/// Such as "-1 234 567.5".
std::string format_thousands(double value);

}  // namespace dovrana::house
