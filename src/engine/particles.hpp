#pragma once

#include "engine/emitter.hpp"

namespace dovrana {

/// Keeps particle types and emitters under their names. Making one under a name that is taken
/// replaces the old one, and deleting an unknown name does nothing.
class Particles {
public:
    explicit Particles(Engine& engine) : engine_(engine) {}

    ParticleType& create_type(std::string_view name, ParticleType type);

    /// Null if there is none. A change holds for the type's live particles too.
    ParticleType* find_type(std::string_view name);

    /// Its live particles go with it.
    void delete_type(std::string_view name);

    /// The emitter starts out on top of the stage's root, and may be inserted into any group.
    Emitter& create_emitter(std::string_view name, const EmitterOptions& options = {});

    /// Null once it has been deleted, or destroyed like any node.
    Emitter* find_emitter(std::string_view name) const;
    void delete_emitter(std::string_view name);

    /// Deletes every emitter, particle and type. The automatic update stays as it is.
    void clean_up();

    /// From now on the engine calls `update` in every frame.
    void start_auto_update() { auto_update_ = true; }
    bool auto_updating() const { return auto_update_; }
    void update(Duration step);

    /// The live particles of all emitters.
    std::size_t count() const;

private:
    Engine& engine_;
    std::map<std::string, ParticleType, std::less<>> types_;
    std::map<std::string, Handle<Emitter>, std::less<>> emitters_;
    bool auto_update_ = false;
};

}  // namespace dovrana
