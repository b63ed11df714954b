#include "lib_ads/house/rating_widget.hpp"

#include "toolkit/strings.hpp"

#include <cmath>

namespace dovrana::house {
namespace {

constexpr const char* star_sheet = "lib_ads/lib_ads_tovaro/star_rate.png";
constexpr const char* users_icon = "lib_ads/lib_ads_tovaro/person_icon.png";
constexpr const char* users_font = "open_sans_regular_64";

constexpr int star_count = 5;
constexpr int tenths_per_star = 10;
constexpr float star_frame = 20;
constexpr float star_margin = 2;  // clear, on each side of a frame
constexpr Size icon_size{11, 11};

/// One column, from an empty star to a full one by tenths.
SheetLayout star_layout() {
    SheetLayout layout{.sheet_size = {22, 262}, .frame_size = {star_frame, star_frame}};
    for (int tenths = 0; tenths <= tenths_per_star; ++tenths) {
        layout.frames.push_back({2, 2 + 24 * static_cast<float>(tenths)});
    }
    return layout;
}

}  // namespace

RatingWidget::RatingWidget(Group& parent, Context& context, const RatingStyle& style,
                           const Rating& rating)
    : GameObject(parent, context) {
    if (rating.rating_value) add_stars(style, *rating.rating_value);
    if (rating.users_value) add_users(style, *rating.users_value);
}

void RatingWidget::add_stars(const RatingStyle& style, double rating_value) {
    const float size = star_frame * style.stars_scale;
    const float width = (star_frame - 2 * star_margin) * style.stars_scale;
    const float room = style.stars_max_x - style.stars_min_x - star_count * width;
    const float pitch = width + std::max(0.0f, room) / (star_count - 1);
    const float first = -style.item_width / 2 + style.stars_min_x + width / 2;
    const auto tenths = static_cast<int>(
        std::lround(std::clamp(rating_value, 0.0, double{star_count}) * tenths_per_star));

    const Sheet sheet(engine(), star_sheet, star_layout());
    for (int i = 0; i < star_count; ++i) {
        Sprite& star = items.keep("star_" + std::to_string(i + 1), add<Sprite>(sheet));
        star.ignore_pause = true;  // resuming would play through the frames
        star.set_frame(1 + std::clamp(tenths - i * tenths_per_star, 0, tenths_per_star));
        star.resize({size, size});
        star.move_to({first + static_cast<float>(i) * pitch, -width / 2});
    }
}

void RatingWidget::add_users(const RatingStyle& style, double users_value) {
    const Vec2 corner{-style.item_width / 2 + style.text_min_x, 0};
    Image& icon = items.keep("users_icon", new_image(users_icon, icon_size, corner));
    set_reference_point(icon, ReferencePoint::bottom_left);

    BitmapText& count = items.keep(
        "users_cnt", add<BitmapText>(format_thousands(users_value), users_font, style.font_size));
    set_reference_point(count, ReferencePoint::bottom_left);
    count.color = style.font_color;
    count.move_to(corner + style.text_offset);
}

RatingWidget& new_rating_widget(Group& parent, Context& context, const RatingStyle& style,
                                const Rating& rating) {
    return parent.add<RatingWidget>(context, style, rating);
}

std::string format_thousands(double value) {
    constexpr std::size_t group = 3;
    std::string text = format_number(value);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    while (end > first + group) text.insert(end -= group, " ");
    return text;
}

}  // namespace dovrana::house
