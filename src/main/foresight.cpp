#include "main/foresight.hpp"

#include "engine/scenes.hpp"

namespace dovrana {
namespace {

/// Both of the patient's bodies, which the reception and the rooms show at once.
std::vector<SkeletonFiles::Name> patients() {
    const std::string folder = "images/reception/characters_mesh/";
    return {{folder + "boy.json", folder + "boy.atlas"},
            {folder + "girl.json", folder + "girl.atlas"}};
}

/// A minigame leads to its room through its allergy card, which shows only at its end. Its home
/// buttons approach the reception as they are pressed, and their bounce lasts while it is read: the
/// reception's pictures are not kept for it meanwhile, so that they are let go before the
/// minigame's own come.
Scenes::Outlook minigame(const std::string& folder, const std::string& room) {
    return {{"images/" + folder + "/", "images/ui/button_reception"},
            {"images/allergic_to_pop_up/"},
            {room}};
}

/// A room shows the patient, and the star counter that its win fills. Its way back to the reception
/// takes a second or more, and the reception is read ahead as it begins: the reception's pictures
/// are not kept for it meanwhile, so that the change from the minigame, which still shows, holds
/// fewer.
Scenes::Outlook room(const std::string& tools, const std::string& puzzle) {
    return {
        {"images/doctors_office/bg", "images/doctors_office/" + tools,
         "images/reception/characters_mesh/", "images/star_counter/", "images/ui/button_reception"},
        {"images/" + puzzle + "/", "images/winning_sceene/"},
        {},
        patients()};
}

}  // namespace

void foresee_pictures(Scenes& scenes) {
    // The largest come first. The reception itself says which minigame is next.
    const std::pair<const char*, Scenes::Outlook> outlooks[] = {
        {"menu", {{"images/reception/characters_mesh/boy", "images/ui/"}, {}, {"scene_reception"}}},
        // A door that is out of office wears its sign from the start; the popup waits for a touch.
        {"scene_reception",
         {{"images/reception/", "images/star_counter/", "images/locked_scene_pop_up/out_of_office",
           "images/ui/home_button"},
          {"images/locked_scene_pop_up/"},
          {"menu"},
          patients()}},
        {"minigame_bee", minigame("honey_shot", "doctors_office_bee")},
        {"minigame_butterfly", minigame("flappy_butterfly", "doctors_office_pollen")},
        {"minigame_doughnuts", minigame("donuts_mg", "doctors_office_peanuts")},
        {"minigame_seafood", minigame("sorting_seafood", "doctors_office_seafood")},
        {"doctors_office_bee", room("01", "catch_the_bee")},
        {"doctors_office_peanuts", room("02", "lotion_color_pop_up")},
        {"doctors_office_seafood", room("03", "labyrinth_pop_up")},
        {"doctors_office_pollen", room("04", "spray_lab_shapes")},
    };
    for (const auto& [name, outlook] : outlooks) scenes.set_outlook(name, outlook);
}

}  // namespace dovrana
