/*
 * Builds a centred row of dim dots and gives each a looping pulse that starts a fraction of a
 * period after that of its left neighbour.
 */
#include "toolkit/widgets/lib_loading.hpp"

namespace dovrana::lib_loading {

GameObject& new_loading_dots(Group& parent, Context& context, const DotsOptions& options) {
    context.debug_log("LIB_LOADING", "new_loading_dots");
    const AlphaOptions pulse{.times = {0ms, options.time / 2, options.time / 2},
                             .values = {1, options.min_alpha, options.min_alpha},
                             .chain = {.loop = true, .name = std::string(Actor::main_transition)}};

    GameObject& row = parent.add<GameObject>(context);
    for (int i = 0; i < options.cnt; ++i) {
        // Three dots 30 apart land at -30, 0 and 30; four land at -45, -15, 15 and 45.
        const float x = static_cast<float>(2 * i + 1 - options.cnt) * options.spacing / 2;
        Image& dot =
            row.new_image("images/ui_crosspromotion/crosspromotion_dot.png", {16, 16}, {x, 0});
        row.items.keep("dot_" + std::to_string(i + 1), dot);
        dot.alpha = options.min_alpha;
        // Multiplying before dividing keeps the fraction: 1000ms and three dots give delays of 0,
        // about 333 and about 667ms. The pulse is captured by copy, as the local is gone when a
        // timer fires.
        dot.after(Actor::main_timer, options.time * i / options.cnt,
                  [&context, &dot, pulse] { context.ui_effects.bounce_alpha(dot, pulse); });
    }
    return row;
}

}  // namespace dovrana::lib_loading
