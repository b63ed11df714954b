/*
 * Puts checks, logging and events around the game services plug-in. Most requests first make sure
 * that a player is signed in and that the id or file name is there, then call the plug-in with a
 * callback that logs the answer and sends it out as an event. Callbacks are bound to the life of
 * this object. Nothing gets through before init() has been answered with success, and work on a
 * single snapshot goes through open() first.
 */
#include "services/game_services.hpp"

#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr Duration autoinit_delay = 100ms;
constexpr int most_listed_snapshots = 5;
constexpr std::array time_spans{"all time", "weekly", "daily"};

// The text for an event's value: a number is formatted, a text passes as it stands even if it
// spells no number, and nothing stays nothing.
GameServices::Text text_of(const GameServices::Amount& amount) {
    if (!amount) return std::nullopt;
    const double* number = std::get_if<double>(&*amount);
    return number ? format_number(*number) : std::get<std::string>(*amount);
}

std::optional<double> number_of(const GameServices::Amount& amount) {
    if (!amount) return std::nullopt;
    const double* number = std::get_if<double>(&*amount);
    if (!number) return parse_number(std::get<std::string>(*amount));
    // Infinity and NaN count as no number, so callers need only one test.
    return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
}

std::string steps_by_id(const std::vector<GameServicesPlugin::Achievement>& achievements) {
    auto steps = nlohmann::json::object();
    for (const auto& achievement : achievements) {
        // Achievements without steps are left out; if none has any, the result is "{}". A repeated
        // id keeps its last steps.
        if (achievement.steps) steps[achievement.id] = *achievement.steps;
    }
    // Invalid UTF-8 in an id is replaced; with the default handler dump() would throw.
    return steps.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

template <class Call>
auto GameServices::while_alive(Call call) {
    // The handle does not keep the object alive. It is tested before the call, whose captured
    // `this` must not be touched once the object is gone.
    return [self = Handle(*this), call = std::move(call)](const auto& answer) {
        if (self) call(answer);
    };
}

GameServices::GameServices(Context& context)
    : Actor(context.engine()),
      context_(context),
      plugin_(context.platform().plugins.services->game_services()) {
    autoinit_timer = after(autoinit_delay, [this] {
        autoinit_timer = {};
        init();
    });
    on_frame([this] {
        // Covers the time in which init() is still waiting for its answer, not only the time after
        // it.
        if (initializing || initialized) plugin_.poll();
    });
}

bool GameServices::init() {
    const Settings& settings = context_.tovaro_settings;
    if (settings.targetPlatform != Target::play) {
        log("GPGS not available for current platform: " + name_of(settings.targetPlatform));
        return false;
    }
    // A second call counts as success without asking the plug-in again, even while the first is
    // pending. After a failure both flags are false, so a later call tries once more.
    if (initialized || initializing) return true;
    // Set before the plug-in is called: if the answer came at once, setting it afterwards would
    // undo the callback's false and leave the service initializing for good.
    initializing = true;
    if (settings.debug) plugin_.enable_debug();
    plugin_.init(while_alive([this](bool success) {
        log_answer("init", success);
        initialized = success;
        initializing = false;
    }));
    return true;
}

void GameServices::login(bool by_user) {
    using enum GameServicesPlugin::SignIn;
    // A player who is signed in already gets no event.
    if (!require(initialized, "not initialized") || is_connected()) return;
    plugin_.login(by_user, while_alive([this, by_user](GameServicesPlugin::SignIn outcome) {
                      log_answer("login", outcome == signed_in);
                      // Ending up signed out is logged as a failed login but sent as a logout that
                      // succeeded.
                      if (outcome == signed_out) return send({"user_logout"}, true);
                      Subject subject{by_user ? "user_signin" : "signin"};
                      // Sent with status "false"; real_name is what tells a cancelled sign-in from
                      // one that failed.
                      if (outcome == cancelled) subject.real_name = "user_canceled_signin";
                      send(subject, outcome == signed_in);
                  }));
}

void GameServices::logout() {
    if (!require(initialized, "not initialized") || !is_connected()) return;
    plugin_.logout();
    // Sent right after the request, as logout() takes no callback to wait for.
    send({"signout"}, true);
}

bool GameServices::is_connected(bool report) {
    // The plug-in is not asked before it is initialized.
    const bool connected = initialized && plugin_.is_connected();
    if (report) send({"check_signin"}, connected);
    return connected;
}

void GameServices::show_leaderboard(const std::string& id,
                                    GameServicesPlugin::LeaderboardOptions options) {
    if (!require_player()) return;
    if (id.empty()) return plugin_.show_all_leaderboards();
    // An unknown span is emptied, not refused, so the leaderboard is still shown.
    if (std::find(time_spans.begin(), time_spans.end(), options.time_span) == time_spans.end()) {
        options.time_span.clear();
    }
    plugin_.show_leaderboard(id, options);
}

void GameServices::submit_leaderboard_score(const std::string& id, const Amount& score,
                                            const Text& name) {
    const Subject subject{"set_high_score", name, text_of(score)};
    // The two checks fail differently: a missing player is reported as an event with status
    // "false", a missing id only in the log. The other requests with a subject follow the same
    // pattern.
    if (!require_player(subject) || !require(!id.empty(), "missing leaderboard_id")) return;
    const auto number = number_of(score);
    if (!number) return log("Score value missing or not a number.");
    plugin_.submit_score(id, *number, reporting(subject));
}

void GameServices::show_achievements() {
    if (require_player()) plugin_.show_achievements();
}

void GameServices::increment_achievement(const std::string& id, const Amount& steps,
                                         const Text& name) {
    const Subject subject{"increment_achievement", name, text_of(steps)};
    if (!require_player(subject) || !require(!id.empty(), "missing achievement_id")) return;
    if (const auto count = positive_steps(steps)) {
        plugin_.increment_achievement(id, *count, reporting(subject));
    }
}

void GameServices::unlock_achievement(const std::string& id, const Text& name) {
    const Subject subject{"unlock_achievement", name};
    if (!require_player(subject) || !require(!id.empty(), "missing achievement_id")) return;
    plugin_.unlock_achievement(id, reporting(subject));
}

void GameServices::load_achievements(bool reload) {
    const std::string action = "get_achievements";
    if (!require_player(Subject{action})) return;
    const auto loaded = [this, action](const auto& list) {
        log_answer(action, list.has_value());
        // The value holds the steps as JSON, or nothing when loading failed.
        send({action, list ? Text(steps_by_id(*list)) : std::nullopt}, list.has_value());
    };
    plugin_.load_achievements(reload, while_alive(loaded));
}

void GameServices::submit_event(const std::string& id, const Amount& steps, const Text& name) {
    const Subject subject{"submit_event", name, text_of(steps)};
    if (!require_player(subject) || !require(!id.empty(), "missing event_id")) return;
    // No callback goes along, so a submitted event is not reported; an event is sent only when
    // nobody is signed in.
    if (const auto count = positive_steps(steps)) plugin_.increment_event(id, *count);
}

void GameServices::show_snapshots_dialog(const std::string& title) {
    if (!require_player()) return;
    plugin_.show_snapshots({.title = title, .most_entries = most_listed_snapshots});
}

void GameServices::open_snapshot(const std::string& filename, bool check) {
    // The check changes nothing but the name under which the result is sent, so that the receiver
    // can tell the two uses apart.
    const std::string action = check ? "check_load_game" : "load_game";
    if (!require_player(Subject{action}) || !require(!filename.empty(), "filename missing")) return;
    open(filename, false, action, [this, action](const Snapshot& snapshot) {
        send({action, snapshot.contents, snapshot.description}, true);
    });
}

void GameServices::load_snapshots(bool reload) {
    // Without a subject the outcome is only logged, under "snapshots".
    if (require_player()) plugin_.load_snapshots(reload, reporting({}));
}

bool GameServices::save_snapshot(const std::string& filename, const Text& data,
                                 const std::string& description, bool check_level) {
    const std::string action = "save_game";
    // With check_level there is no subject, which silences both the sign-in failure and the result
    // of saving; open() still sends its own failure.
    const auto subject = check_level ? std::nullopt : std::optional(Subject{action});
    if (!require_player(subject) || !require(!filename.empty(), "missing filename") ||
        !require(data.has_value(), "missing save_data")) {
        return false;
    }
    // Everything is captured by value because the answer can come after this call has returned,
    // when the caller's strings may be gone. The snapshot is created if it does not exist yet.
    open(filename, true, action, [=, this](Snapshot snapshot) {
        if (check_level && is_ahead_of_this_device(snapshot)) return;
        snapshot.contents = *data;
        snapshot.description = description;
        plugin_.save_snapshot(snapshot, reporting(subject));
    });
    // Says that opening was requested, not that anything has been saved.
    return true;
}

bool GameServices::delete_snapshot(const std::string& filename) {
    const Subject subject{"delete_game"};
    if (!require_player(subject) || !require(!filename.empty(), "missing filename")) return false;
    // The plug-in deletes an opened snapshot, not a name. If it cannot be opened, open() sends the
    // failure under the same action.
    open(filename, false, subject.action, [this, subject](const Snapshot& snapshot) {
        plugin_.delete_snapshot(snapshot, reporting(subject));
    });
    return true;
}

bool GameServices::require_player(const std::optional<Subject>& subject) {
    if (require(is_connected(), "User not signed in")) return true;
    if (subject) send(*subject, false);
    return false;
}

bool GameServices::require(bool condition, std::string_view complaint) const {
    if (!condition) log(complaint);
    return condition;
}

std::optional<double> GameServices::positive_steps(const Amount& steps) const {
    // Steps left out mean 1, while steps that are given but unreadable become 0 and are refused
    // below. Fractions such as 0.5 pass.
    const double count = steps ? number_of(steps).value_or(0) : 1;
    if (!require(count > 0, "Steps value shoud be a positive number.")) return std::nullopt;
    return count;
}

// Stored level 7 against 4 here is ahead, so the save is dropped; 7 against 7 is not, and it is
// overwritten. Empty contents, as well as a level missing on either side, count as not ahead, and
// the save goes on.
bool GameServices::is_ahead_of_this_device(const Snapshot& snapshot) const {
    if (snapshot.contents.empty()) return false;
    ServicePlugins& plugins = *context_.platform().plugins.services;
    const auto info = plugins.lib_backup().get_info(snapshot.contents, true);
    const auto stored = info ? parse_number(info->level) : std::nullopt;
    if (!stored) return false;
    const auto local = number_of(plugins.lib_stats().get_stats_data("level", true));
    return local && *local < *stored;
}

GameServicesPlugin::Done GameServices::reporting(const std::optional<Subject>& subject) {
    // The subject is copied into the callback, since the answer may outlive the caller's.
    return while_alive([this, subject](bool success) {
        log_answer(subject ? subject->action : "snapshots", success);
        if (subject) send(*subject, success);
    });
}

void GameServices::open(const std::string& filename, bool create, const std::string& action,
                        std::function<void(Snapshot)> opened) {
    const auto answered = [=, this](const std::optional<Snapshot>& snapshot) {
        log_answer("open " + filename, snapshot.has_value());
        // Exactly one of the two happens: the opened snapshot is passed on as a copy that the
        // receiver may change, or a failure is sent that carries the action alone.
        snapshot ? opened(*snapshot) : send({action}, false);
    };
    // The guard also covers `opened`, which runs inside the answer, so the callers' lambdas can
    // use `this` without a check of their own.
    plugin_.open_snapshot(filename, create, while_alive(answered));
}

void GameServices::send(const Subject& subject, bool status) {
    engine().events.dispatch(gameServicesEvent, {subject.action, status ? "true" : "false",
                                                 subject.real_name, subject.value});
}

void GameServices::log_answer(std::string_view call, bool success) const {
    log(std::string(call) + (success ? ": success" : ": failure"));
}

void GameServices::log(std::string_view message) const {
    context_.debug_log("LIB_GPGS", message);
}

}  // namespace dovrana
