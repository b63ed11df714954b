#pragma once

#include "rooms/dabs.hpp"
#include "rooms/spreading_area.hpp"
#include "rooms/tool.hpp"
#include "rooms/zone.hpp"

namespace dovrana {

struct OintmentSpec {
    Vec2 nozzle;  // from the tube
    std::array<Zone, 3> zones;
    std::array<Vec2, 4> path;  // of the tube, from the patient's feet
    std::string_view skin;     // that the dabs leave, without its number
    DabSpec dabs;
    SpreadingSpec spreading;
};

/// A tube that is two steps. Held to the body, it dabs along a path by itself; then the finger rubs
/// the dabs in.
class Ointment : public Tool {
public:
    Ointment(Group& parent, Room& room, const ToolSpec& tool_spec, const OintmentSpec& ointment);

    bool is_needed() const override { return !dropsPlaced_; }
    void work() override;

protected:
    virtual void on_body() = 0;  // in each frame with the nozzle in a zone
    virtual void on_path_begun() {}
    virtual void on_placed() {}
    virtual void on_rubbed_in() = 0;

    Dabs dabs_;

private:
    void run_path();
    void finish_path();
    void finish_rubbing();

    OintmentSpec ointment_;
    bool dropsBegan_ = false;
    bool dropsPlaced_ = false;
};

}  // namespace dovrana
