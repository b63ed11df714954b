#pragma once

#include "engine/group.hpp"

#include <limits>
#include <string>

namespace dovrana {

class Context;

/// Watches how much memory the program and its pictures take.
class MemoryMonitor {
public:
    /// Megabytes, over all measurements so far.
    struct Gauge {
        double now = 0;
        double high = 0;
        double low = std::numeric_limits<double>::infinity();

        void record(double megabytes);
    };

    explicit MemoryMonitor(Context& context) : context_(context) {}

    /// Prints the figures in one line, and gives that back.
    std::string memUsage(const std::string& prefix = "");

    /// Prints that line every frame.
    void monitorMem(bool stop = false);

    /// Shows the figures and the frame rate along the top of the screen.
    void displayMemUsage(bool hide = false);
    bool mem_running() const { return static_cast<bool>(overlay_); }

private:
    void measure();
    void add_row(const std::string& caption, const Gauge& gauge, float y);
    void add_frame_rate_meter();

    Context& context_;
    Gauge memory_;
    Gauge textures_;
    TaskHandle monitor_;
    Handle<Group> overlay_;
};

}  // namespace dovrana
