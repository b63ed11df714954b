#pragma once

#include "clinic/patient_look.hpp"
#include "clinic/wallet.hpp"
#include "services/online_services.hpp"
#include "toolkit/context.hpp"

namespace dovrana {

/// What the scenes of the game share for a whole run. Scene changes carry nothing else.
struct Clinic {
    explicit Clinic(Context& run, OnlineServices online = {})
        : context(run), services(std::move(online)), lib_coins(run) {}

    Context& context;
    OnlineServices services;
    Wallet lib_coins;

    /// The child that the reception drew last, and so the one that arrives in a room.
    std::optional<PatientLook> Patient;
    /// The child whom the reception brings in first on its coming visit, drawn as that visit came.
    std::optional<PatientLook> arriving;

    /// The door of the patient with whom the reception last opened.
    std::optional<int> last_suggestion;

    /// Makes a scene known by name. Each visit makes it as `Kind(parent, clinic)`.
    template <class Kind>
    void define_scene(std::string name) {
        context.engine().scenes.define(
            std::move(name), [this](Group& parent) -> Scene& { return parent.add<Kind>(*this); });
    }
};

/// The title screens and the reception.
void define_clinic_scenes(Clinic& clinic);

}  // namespace dovrana
