/*
 * Builds a bar of navigation buttons from a list of entries, each a kind with a target. The kind
 * selects a row in a fixed table, which gives the button's name, images, corner and the type of
 * target it takes. A release runs press, which plays the sound and a bounce, and then follow,
 * which calls the entry's function or changes the scene. The name from the table is also the key
 * under which later calls find the button.
 */
#include "toolkit/widgets/lib_navigation.hpp"

#include "engine/button.hpp"

namespace dovrana::lib_navigation {
namespace {

constexpr std::string_view tag = "NAVIGATION";

struct Faces {
    std::string_view image, pressed_image;  // under "images/"
    Size size;
};

constexpr Faces home{"navigation/home_button1.png", "navigation/home_button2.png", {50, 50}};
constexpr Faces back{"navigation/button_back11.png", "navigation/button_back12.png", {54, 49}};
constexpr Faces next{"navigation/button_next11.png", "navigation/button_next12.png", {54, 49}};
constexpr Faces leave{"navigation/exit_button1.png", "navigation/exit_button2.png", {50, 50}};
constexpr std::string_view record_image = "medicare_record/medical_record_170_1685.png";
constexpr Faces record{record_image, record_image, {72, 83}};

struct Place {
    float side;   // 0 is the bottom left corner of the visible area, and 1 its bottom right
    // Since y grows downwards, a negative y lifts the button off the bottom edge: {-30, -30} from
    // the right corner is 30 in and 30 up.
    Vec2 offset;  // from that corner
};

constexpr Place left{0, {30, -30}};
constexpr Place right{1, {-30, -30}};

struct KindSpec {
    std::string_view name;
    Faces faces;
    Place place;
    bool calls_function = false;
};

/// In the order of `Kind`.
constexpr KindSpec kinds[] = {
    {"home_button", home, left},
    {"home_button_end", home, right},
    {"back_button", back, left},
    {"next_button", next, right},
    {"next_button_callback", next, right, true},
    {"medicare_button", record, {0, {38, -100}}, true},
    {"exit_button", leave, right},
};

const KindSpec& spec_of(Kind kind) {
    // The enumerator's value is the index, so a new kind needs its row at the same position in the
    // table.
    return kinds[static_cast<std::size_t>(kind)];
}

}  // namespace

Bar::Bar(Group& parent, Context& context, std::vector<Entry> list)
    : GameObject(parent, context), params(std::move(list)) {
    context.debug_log(tag, "Creating buttons");
    add_layer("ui");
    // Reads params and not list, which has been moved from. The buttons' handlers keep references
    // to these entries, so params must not grow or be replaced while the buttons live.
    for (const Entry& entry : params) add_button(entry);
}

void Bar::disable_all() {
    for (const Entry& entry : params) disable_button(entry.kind);
}

void Bar::enable_all() {
    for (const Entry& entry : params) enable_button(entry.kind);
}

void Bar::disable_button(Kind kind) {
    // Hides the button and leaves its enabled flag alone, which press uses for its own lock.
    if (Node* button = button_of(kind)) button->visible = false;
}

void Bar::enable_button(Kind kind) {
    if (Node* button = button_of(kind)) button->visible = true;
}

void Bar::bounce(Kind kind) {
    if (Node* button = button_of(kind)) {
        ui_effects().house_bounce(*button, bounce_times::snappy,
                                  {.name = std::string(main_transition)});
    }
}

void Bar::on_destroy() {
    context().debug_log(tag, "destroying UI");
}

void Bar::add_button(const Entry& entry) {
    const auto& [name, faces, place, calls_function] = spec_of(entry.kind);
    // A mismatch throws while the bar is being built, so follow can rely on the target's type: a
    // scene name for home_button, a function for next_button_callback.
    if (calls_function != std::holds_alternative<Callback>(entry.target)) {
        throw std::invalid_argument("the wrong kind of target for " + std::string(name));
    }
    destroy_item(name);  // of a kind listed twice, the later one stays
    Button& button =
        items.keep(name, add<Button>("images/" + std::string(faces.image),
                                     "images/" + std::string(faces.pressed_image), faces.size));
    // From the visible edges: on a screen taller or wider than the design area the screen's own
    // edges lie under the black bars.
    button.move_to(visible_area().point(place.side, 1) + place.offset);
    button.released.connect(*this, [this, &button, &entry] { press(button, entry); });
}

void Bar::press(Button& button, const Entry& entry) {
    sounds().buttonSound();
    // Locked until the bounce ends, so that a second tap cannot follow the entry twice.
    button.enabled = false;
    ui_effects().house_bounce(button, bounce_times::snappy, {.callback = [this, &button, &entry] {
                                  // Unlocked before the entry is followed, because a function may
                                  // stay on this scene, and the button must then work again.
                                  button.enabled = true;
                                  follow(entry);
                              }});
}

void Bar::follow(const Entry& entry) {
    if (const auto* function = std::get_if<Callback>(&entry.target)) {
        // An empty function is passed over, since calling it would throw; the button then only
        // bounces.
        if (*function) (*function)();
        return;
    }
    const std::string& scene = std::get<std::string>(entry.target);
    // The name given to the ad is the target scene, as "step_2" for a next button leading there.
    // Only an exit button that leads to "step_1" reports "home_button" instead.
    const bool goes_home = entry.kind == Kind::exit_button && scene == "step_1";
    context().lib_ads->show_interstitial(goes_home ? "home_button" : scene);
    context().go_to(scene, context().effect_back, context().effect_time);
}

Node* Bar::button_of(Kind kind) const {
    // A kind that was not listed has no button under its name, which is why the callers test the
    // result before using it.
    return items[spec_of(kind).name];
}

Bar* new_navigation(Group& parent, Context& context, std::optional<std::vector<Entry>> list) {
    // No list means no bar and a null result, while an empty list still makes a bar, without
    // buttons.
    return list ? &parent.add<Bar>(context, std::move(*list)) : nullptr;
}

}  // namespace dovrana::lib_navigation
