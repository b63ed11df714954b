#pragma once

#include "engine/emitter.hpp"
#include "rooms/tool.hpp"
#include "rooms/zone.hpp"

namespace dovrana {

class Room;

inline constexpr std::string_view spray_emitter = "SprayEmmiter";

/// A white puff that swells and thins out. The pumps blow it as it is.
ParticleType mist_type(const Room& room);

struct PumpSpec {
    Vec2 tip;  // from the pump
    Zone zone;
    Vec2 stand;  // from the patient's feet, during the strokes
    float plunger_rest_y;
    Duration press_time;
    Duration rise_time;
    EmitterOptions mist;
    bool mist_behind = false;  // the pump's pictures
};

/// Brought to the patient's face, it gives two strokes by itself, each with a puff of mist.
class Pump : public Tool {
public:
    Pump(Group& parent, Room& room, const ToolSpec& tool_spec, const PumpSpec& pump_spec);

    void work() override;

protected:
    virtual void on_stroke(int given) = 0;  // before each stroke, and after the last
    virtual void on_puff() {}
    virtual void on_cured() = 0;

    void on_return() override { cancelSprayAction(); }

    Handle<Node> plunger_;  // the subclass adds it, with its other pictures

private:
    void sprayAction(int given);
    void cancelSprayAction();
    void puff();
    Emitter& mist();

    PumpSpec pump_;
    bool pumpActive_ = false;
};

}  // namespace dovrana
