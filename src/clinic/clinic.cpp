#include "clinic/clinic.hpp"

#include "clinic/patient.hpp"

#include "clinic/reception/reception.hpp"
#include "clinic/title/menu.hpp"
#include "clinic/title/splash.hpp"

namespace dovrana {

void define_clinic_scenes(Clinic& clinic) {
    clinic.define_scene<MenuScene>("menu");
    clinic.define_scene<SplashScene>("splash");
    clinic.define_scene<ReceptionScene>("scene_reception");
    // Its first patient is drawn as it comes, so that only the body that it wears is read for the
    // change; the other one is read once the reception shows, for the patients after it.
    clinic.context.engine().scenes.narrow("scene_reception", [&clinic] {
        if (!clinic.arriving) clinic.arriving = random_look(clinic.context.engine().random);
        return std::vector{unworn_pages(*clinic.arriving)};
    });
}

}  // namespace dovrana
