#include "toolkit/debug/memory_monitor.hpp"

#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

namespace dovrana {
namespace {

constexpr int fine_decimals = 8;
constexpr int coarse_decimals = 6;

// From the overlay's top left.
constexpr float bar_height = 26;
constexpr float first_row = 2;
constexpr float second_row = 12;
constexpr float caption_left = 2;
constexpr float value_right = 90;
constexpr float high_left = 100;
constexpr float high_right = 190;
constexpr float frame_rate_left = 230;

/// The frame rate is the mean over this time, which keeps it readable.
constexpr Duration frame_rate_period = 500ms;

Text& add_text(Group& overlay, std::string text, Vec2 place,
               ReferencePoint point = ReferencePoint::top_left) {
    Text& label = overlay.new_text(std::move(text), {system_font_bold, 8, colors::green}, place);
    set_reference_point(label, point);
    return label;
}

std::string describe(const MemoryMonitor::Gauge& gauge, int decimals) {
    return format_fixed(gauge.now, decimals) + " - high: " + format_fixed(gauge.high, decimals);
}

}  // namespace

void MemoryMonitor::Gauge::record(double megabytes) {
    now = megabytes;
    high = std::max(high, now);
    low = std::min(low, now);
}

std::string MemoryMonitor::memUsage(const std::string& prefix) {
    measure();
    std::string line = prefix + "| MEM: " + describe(memory_, fine_decimals) +
                       " | TEX: " + describe(textures_, coarse_decimals) + " |";
    context_.system().print(line);
    return line;
}

void MemoryMonitor::monitorMem(bool stop) {
    monitor_.cancel();
    if (!stop) monitor_ = context_.on_frame([this] { memUsage(); });
}

void MemoryMonitor::displayMemUsage(bool hide) {
    if (overlay_) overlay_->destroy();
    if (hide) return;

    const Rect& screen = context_.visible_area;
    overlay_ = context_.engine().stage.root.new_group({screen.left, screen.top});
    overlay_->new_rect({screen.width(), bar_height}, colors::black.faded(0.5f)).anchor = {};
    measure();
    overlay_->on_frame([this] { measure(); });
    add_row("MEM: ", memory_, first_row);
    add_row("TEX: ", textures_, second_row);
    add_frame_rate_meter();
}

void MemoryMonitor::measure() {
    const double kilobytes = static_cast<double>(context_.system().memory_in_use()) / 1024;
    memory_.record(kilobytes / 1000);
    textures_.record(static_cast<double>(context_.engine().pictures.bytes()) / 1'000'000);
}

void MemoryMonitor::add_row(const std::string& caption, const Gauge& gauge, float y) {
    add_text(*overlay_, caption, {caption_left, y});
    add_text(*overlay_, "high: ", {high_left, y});
    Text& now = add_text(*overlay_, "", {value_right, y}, ReferencePoint::top_right);
    Text& high = add_text(*overlay_, "", {high_right, y}, ReferencePoint::top_right);
    const auto refresh = [&gauge, &now, &high] {
        now.set_text(format_fixed(gauge.now, fine_decimals));
        high.set_text(format_fixed(gauge.high, fine_decimals));
    };
    refresh();
    overlay_->on_frame(refresh);
}

void MemoryMonitor::add_frame_rate_meter() {
    Text& meter = add_text(*overlay_, "FPS: -", {frame_rate_left, first_row});
    const Clock& clock = context_.engine().clock;
    meter.on_frame([&meter, &clock, since = clock.now(), first = clock.frame()]() mutable {
        if (!clock.has_reached(since + frame_rate_period)) return;
        const auto frames = static_cast<double>(clock.frame() - first);
        meter.set_text("FPS: " + format_fixed(frames / to_seconds(clock.now() - since), 0));
        since = clock.now();
        first = clock.frame();
    });
}

}  // namespace dovrana
