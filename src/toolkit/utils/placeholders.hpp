#pragma once

#include "engine/node.hpp"

namespace dovrana {

class Context;

/// What stands on the screen for something that is not there: a load under way, or a banner.
class Placeholders {
public:
    explicit Placeholders(Context& context) : context_(context) {}

    /// The text of `show_loading`. While it is there the back key does nothing.
    Handle<Node> loading_img;

    /// Switches the activity indicator.
    void loading_screen(bool shown);
    void show_loading(bool shown);

    /// Shows a fake banner, in a build that simulates its ads. A plain one is a black bar.
    void simulateAds(std::function<void(const Touch&)> listener = {}, bool plain = false);
    void removeSimulateAds();

private:
    Context& context_;
    Handle<Node> banner_;
};

}  // namespace dovrana
