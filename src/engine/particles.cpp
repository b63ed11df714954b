/*
 * Keeps named particle types in one map and named emitters in another. The emitters themselves are
 * nodes added to the stage's root, so the map holds handles, which turn null when a node is
 * destroyed elsewhere. That is why each walk over the emitters tests the handle first.
 */
#include "engine/particles.hpp"

#include "engine/engine.hpp"

#include <utility>

namespace dovrana {

ParticleType& Particles::create_type(std::string_view name, ParticleType type) {
    // Assigning to a name that is taken keeps the entry's address, so pointers from `find_type`
    // stay good and see the new values.
    return types_[std::string(name)] = std::move(type);
}

ParticleType* Particles::find_type(std::string_view name) {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : &found->second;
}

void Particles::delete_type(std::string_view name) {
    const auto found = types_.find(name);
    if (found == types_.end()) return;
    // Has to come before the erase, which ends the type that the emitters are told to detach.
    for (const auto& [_, emitter] : emitters_) {
        if (emitter) emitter->detach(found->second);
    }
    types_.erase(found);
}

Emitter& Particles::create_emitter(std::string_view name, const EmitterOptions& options) {
    // `emplace` leaves an existing entry as it is, so the old one must go first.
    delete_emitter(name);
    Emitter& emitter = engine_.stage.root.add<Emitter>(options);
    emitters_.emplace(name, emitter);
    return emitter;
}

Emitter* Particles::find_emitter(std::string_view name) const {
    const auto found = emitters_.find(name);
    return found == emitters_.end() ? nullptr : found->second.get();
}

void Particles::delete_emitter(std::string_view name) {
    const auto found = emitters_.find(name);
    if (found == emitters_.end()) return;
    if (found->second) found->second->destroy();
    emitters_.erase(found);
}

void Particles::clean_up() {
    // The map is emptied before the first `destroy`, so nothing that this sets off can disturb the
    // loop.
    for (const auto& [_, emitter] : std::exchange(emitters_, {})) {
        if (emitter) emitter->destroy();
    }
    types_.clear();
}

void Particles::update(Duration step) {
    for (const auto& [_, emitter] : emitters_) {
        if (emitter) emitter->update(step);
    }
}

std::size_t Particles::count() const {
    std::size_t count = 0;
    for (const auto& [_, emitter] : emitters_) {
        if (emitter) count += emitter->particles().size();
    }
    return count;
}

}  // namespace dovrana
