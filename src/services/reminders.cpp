/*
 * Draws a random series of reminders and hands it to the device's scheduler, one for each delay in
 * `days`. Registering cancels the former series before it schedules the new one. `init` registers
 * the first series and then listens for app events, so that a return after a long pause asks for a
 * fresh one, still subject to the hourly throttle. The route chosen at construction decides which
 * plugin is used, if any.
 */
#include "services/reminders.hpp"

#include "platform/service_plugins.hpp"
#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

namespace dovrana {
namespace {

constexpr std::array days{1, 2, 3, 7, 14, 21, 28, 35, 42, 49};
// The whole series then runs out in 98 seconds.
constexpr int debug_day = 2;  // seconds, like the next two
constexpr UnixTime registration_throttle = 3600;
constexpr UnixTime resume_threshold = 1800;

/// On Android a reminder takes the place of the earlier ones, so it lists the latest of them.
std::string with_earlier_texts(const std::vector<Reminder>& series, std::size_t index) {
    // The third of a, b, c becomes "c###b###a". From the sixth on, four earlier texts are followed
    // by "###...".
    constexpr std::size_t most_earlier = 4;
    std::string text = series[index].alert;
    for (std::size_t back = 1; back <= std::min(index, most_earlier); ++back) {
        text += "###" + series[index - back].alert;
    }
    return index > most_earlier ? text + "###..." : text;
}

}  // namespace

Reminders::Reminders(Context& context)
    : Actor(context.engine()), context_(context), route_(route_of(context)) {}

Reminders::Route Reminders::route_of(const Context& context) {
    const Settings& settings = context.tovaro_settings;
    const OperatingSystem os = operating_system_of(settings.targetPlatform);
    if (os == OperatingSystem::ios) return Route::ios;
    const bool has_plugin = settings.native_build && !context.system().info().is_simulator();
    return os == OperatingSystem::android && has_plugin ? Route::android : Route::none;
}

void Reminders::init() {
    if (initialized_ || !context_.session.notifications ||
        context_.system().info().is_simulator()) {
        return log("Local notifications disabled. Running in simulator!");
    }
    // Set before registering, because `register_notifications` calls `init` while this is false,
    // and the two would call each other without end.
    initialized_ = true;
    register_notifications();
    engine().app_event.connect(*this, [this](AppEvent event) { on_app_event(event); });
}

bool Reminders::register_notifications(bool force) {
    if (!initialized_) init();
    if (!initialized_) return false;

    const UnixTime now = context_.now();
    // Without identifiers nothing is pending, so the throttle does not apply. With no route that
    // is always so.
    if (!force && !identifiers_.empty() && now - last_registration_ < registration_throttle) {
        log("Init delay");
        return false;
    }
    last_registration_ = now;
    cancel_notifications();

    const std::vector<Reminder> series = draw_series();
    for (std::size_t index = 0; index < series.size(); ++index) {
        if (const auto identifier = schedule(series, index)) identifiers_.push_back(*identifier);
    }
    return true;
}

void Reminders::cancel_notifications() {
    ServicePlugins& plugins = *context_.platform().plugins.services;
    // `schedule` numbers its Android reminders from 1 up to this count, so the two must stay in
    // step.
    if (route_ == Route::android) plugins.notifications().cancel_all(std::to_string(days.size()));
    if (route_ == Route::ios) plugins.local_notifications().cancel_all();
    identifiers_.clear();
}

std::vector<Reminder> Reminders::draw_series() {
    std::vector<Reminder> pool = context_.tovaro_settings.notifications;
    // Texts are matched by position, so this must come before the drawing. A shorter language pack
    // leaves the remaining reminders with the settings' texts.
    for (std::size_t i = 0; i < std::min(pool.size(), curr_lang.size()); ++i) {
        pool[i].alert = curr_lang[i];
    }
    std::vector<Reminder> series;
    // No reminder is drawn twice. A pool of three fills only the delays of 1, 2 and 3 days.
    while (!pool.empty() && series.size() < days.size()) {
        const int last = static_cast<int>(pool.size()) - 1;
        const auto pick = pool.begin() + engine().random.between(0, last);
        series.push_back(*pick);
        pool.erase(pick);
    }
    return series;
}

std::optional<std::string> Reminders::schedule(const std::vector<Reminder>& series,
                                               std::size_t index) {
    ServicePlugins& plugins = *context_.platform().plugins.services;
    const Reminder& reminder = series[index];
    const int day = context_.tovaro_settings.debug ? debug_day : int{seconds_per_day};
    // `draw_series` never returns more entries than `days` has, which keeps this index in range.
    const int delay = days[index] * day;
    if (route_ == Route::android) {
        return plugins.notifications().schedule(
            std::to_string(delay), with_earlier_texts(series, index), std::to_string(index + 1),
            std::to_string(reminder.category));
    }
    if (route_ == Route::ios) {
        return plugins.local_notifications().schedule(
            delay, {reminder.alert, reminder.badge, reminder.custom.msg, reminder.category});
    }
    return std::nullopt;
}

void Reminders::on_app_event(AppEvent event) {
    if (event == AppEvent::suspend) last_suspend_ = context_.now();
    // Exactly half an hour is not enough, and a resume with no suspend before it is ignored.
    if (event == AppEvent::resume && last_suspend_ &&
        context_.now() - *last_suspend_ > resume_threshold) {
        register_notifications();
    }
}

void Reminders::log(std::string_view message) const {
    context_.debug_log("LIB_NOTIFICATION", message);
}

}  // namespace dovrana
