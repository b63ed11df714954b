#include "clinic/clinic.hpp"

#include "clinic/reception/reception.hpp"
#include "clinic/title/menu.hpp"
#include "clinic/title/splash.hpp"

namespace dovrana {

void define_clinic_scenes(Clinic& clinic) {
    clinic.define_scene<MenuScene>("menu");
    clinic.define_scene<SplashScene>("splash");
    clinic.define_scene<ReceptionScene>("scene_reception");
}

}  // namespace dovrana
