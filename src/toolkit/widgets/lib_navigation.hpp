#pragma once

#include "toolkit/game_object.hpp"

#include <variant>

namespace dovrana {

class Button;

namespace lib_navigation {

enum class Kind {
    home_button,
    home_button_end,
    back_button,
    next_button,
    next_button_callback,
    medicare_button,
    exit_button,
};

struct Entry {
    Kind kind;

    /// A function for `next_button_callback` and `medicare_button`, and else a scene's name.
    std::variant<std::string, Callback> target;
};

/// Buttons along the bottom of the screen, kept in `items` under the names of their kinds.
class Bar : public GameObject {
public:
    /// Throws for a target that does not suit its kind.
    Bar(Group& parent, Context& context, std::vector<Entry> list);

    const std::vector<Entry> params;

    // A disabled button is hidden. A kind that the bar does not have is passed over.
    void disable_all();
    void enable_all();
    void disable_button(Kind kind);
    void enable_button(Kind kind);
    void bounce(Kind kind);

private:
    void on_destroy() override;

    void add_button(const Entry& entry);
    void press(Button& button, const Entry& entry);
    void follow(const Entry& entry);
    Node* button_of(Kind kind) const;
};

/// Null without a list.
Bar* new_navigation(Group& parent, Context& context,
                    std::optional<std::vector<Entry>> list = std::nullopt);

}  // namespace lib_navigation
}  // namespace dovrana
