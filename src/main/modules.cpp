#include "main/modules.hpp"

#include "clinic/clinic.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "minigames/minigames.hpp"
#include "rooms/rooms.hpp"

namespace dovrana {
namespace {

std::shared_ptr<AdMediator> load_lib_ads(Context& context) {
    return std::make_shared<LibAds>(context);
}

std::shared_ptr<void> load_scenes(Context& context) {
    auto clinic = std::make_shared<Clinic>(context);
    define_clinic_scenes(*clinic);
    define_minigame_scenes(*clinic);
    define_room_scenes(*clinic);
    return clinic;
}

}  // namespace

Modules standard_modules() {
    return {.lib_ads = load_lib_ads, .scenes = load_scenes};
}

}  // namespace dovrana
