/*
 * Fills the table of loaders that Game works through at start-up. Each makes its part on the given
 * context and hands it back as a shared pointer, which the caller holds to keep that part alive.
 */
#include "main/modules.hpp"

#include "clinic/clinic.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "main/foresight.hpp"
#include "minigames/minigames.hpp"
#include "rooms/rooms.hpp"
#include "services/game_services.hpp"
#include "services/reminders.hpp"

namespace dovrana {
namespace {

std::shared_ptr<AdMediator> load_lib_ads(Context& context) {
    return std::make_shared<LibAds>(context);
}

std::shared_ptr<void> load_reminders(Context& context) {
    auto reminders = std::make_shared<Reminders>(context);
    // Game only keeps what it is given, so the reminders are started here.
    reminders->init();
    return reminders;
}

std::shared_ptr<void> load_game_services(Context& context) {
    return std::make_shared<GameServices>(context);
}

std::shared_ptr<void> load_scenes(Context& context) {
    // The definitions take the clinic, so it is made first; the foresight follows once all three
    // have run.
    auto clinic = std::make_shared<Clinic>(context, standard_services(context));
    define_clinic_scenes(*clinic);
    define_minigame_scenes(*clinic);
    define_room_scenes(*clinic);
    foresee_pictures(context.engine().scenes);
    return clinic;
}

}  // namespace

Modules standard_modules() {
    return {.lib_notification = load_reminders,
            .lib_ads = load_lib_ads,
            .scenes = load_scenes,
            .gamenetworks = load_game_services};
}

}  // namespace dovrana
