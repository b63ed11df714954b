#pragma once

#include "engine/task.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace dovrana {

class Context;
class Group;

/// Shows our other games on the title screen: as a banner, or as the older carousel.
class CrossPromotion {
public:
    /// The carousel names a game by its place in the list, the banner by its store address.
    using Item = std::variant<int, std::string>;

    struct Params {
        Group* parent_group = nullptr;
        std::function<void(const Item&)> item_callback;
        std::optional<float> size_x, size_y, start_x;  // of the carousel's icons
        float start_y = 0;                             // of its row
        float title_offset_y = 0;                      // of the banner's title
    };

    virtual ~CrossPromotion() = default;

    /// "v2" for the banner; the carousel has none.
    virtual std::string lib_version() const { return ""; }

    virtual void init(const Params& params) = 0;
    virtual void openDownloadURL(const Item& item) = 0;
    virtual void destroy() = 0;
};

/// What the title screens host. One that is left empty is left off the screen.
struct OnlineServices {
    std::shared_ptr<CrossPromotion> lib_crosspromo_v2;
    std::shared_ptr<CrossPromotion> crosspromo;

    /// Called whenever the menu is shown; the first call of a run starts the privacy notice.
    Callback lib_gdpr_notice;
};

/// Those of the real game. None does anything until a title screen asks it to.
OnlineServices standard_services(Context& context);

}  // namespace dovrana
