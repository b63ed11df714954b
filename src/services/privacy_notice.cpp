/*
 * Asks the server for a privacy message unless a marker file exists, and ties the result to the
 * current scene. The answer either saves the marker at once, when no message is needed, or becomes
 * a PrivacyStrip whose callbacks lead back here. Once the strip has been shown, the marker is
 * saved, directly or after a report to the server, and a tap leads through the parental gate to
 * the policy. The marker is what ends the requests in later runs.
 */
#include "services/privacy_notice.hpp"

#include "services/privacy_strip.hpp"
#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr const char* marker_file = "gdpr_notice.json";
constexpr std::string_view outside_the_eu = "e";
constexpr std::string_view line_separator = "\\n";  // two letters, not a line feed

// A message that cannot be read must not count as seen.
constexpr std::size_t longest_message = 2000;
constexpr std::size_t most_lines = 20;

}  // namespace

void offer_privacy_policy(Context& context, Owner& owner, const std::string& address) {
    // Runs only after the gate has been passed, when this function has long returned. The address
    // is therefore copied, while the context and the owner are held by reference and must still
    // exist then.
    const auto ask = [&context, &owner, address] {
        // Buttons are counted from 1 in the order given to the alert: "No" is 1, "Yes" is 2.
        // Reordering the labels means changing this number.
        constexpr int yes = 2;
        context.engine().alerts.show(
            owner,
            {"Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}},
            [&context, address](int button) {
                if (button == yes) context.system().open_url(address);
            });
    };
    context.parental_gate.show_dialog(owner, {ask});
}

PrivacyNotice::PrivacyNotice(Context& context) : Actor(context.engine()), context_(context) {}

void PrivacyNotice::load() {
    if (!std::exchange(loaded_, true)) init();
}

void PrivacyNotice::init() {
    if (!context_.utils.fileExists(marker_file)) get_remote_data();
    Scene* scene = engine().scenes.current();
    if (!scene) return log("ERROR NO SCENE");
    scene->hiding.connect(*this, [this](Phase phase) {
        // Reacts before the scene goes, so that neither a late answer nor the strip turns up over
        // the next scene.
        if (phase == Phase::will) destroy();
    });
}

void PrivacyNotice::destroy() {
    pending_.cancel();
    if (notice) notice->destroy();
}

void PrivacyNotice::enterFrame() {
    // The strip sits in the stage's root, where nodes added later would cover it, so it is raised
    // again on each frame.
    if (notice) notice->to_front();
}

HttpRequest PrivacyNotice::request(const std::string& action) const {
    const Settings& settings = context_.tovaro_settings;
    return server_request(context_, "hosts.privacy_config",
                          "/get_gdpr_config.php?store=" + name_of(settings.targetPlatform) +
                              "&app=" + app_name() + "&bid=" + context_.system().info().bundle_id +
                              "&fv=" + (settings.showAds ? "0" : "1") +
                              (action.empty() ? "" : "&action=" + action));
}

std::string PrivacyNotice::app_name() const {
    const Settings& settings = context_.tovaro_settings;
    if (!settings.more_games_app_id.empty()) return settings.more_games_app_id;
    // "com.studio.game" gives "game". Without a dot, rfind returns npos, and npos + 1 wraps to 0,
    // so the whole sku is used.
    if (!settings.sku.empty()) return settings.sku.substr(settings.sku.rfind('.') + 1);
    log("ERROR: NO APP NAME");
    return "no_name";
}

void PrivacyNotice::get_remote_data() {
    pending_.cancel();
    pending_ = engine().network.get(*this, request(),
                                    [this](const HttpResponse& response) { on_answer(response); });
}

void PrivacyNotice::on_answer(const HttpResponse& response) {
    // No marker is written on a failed request, so a later run asks again.
    if (response.is_error()) return log("data download error!");
    const auto answer = decode_answer(response);
    if (!answer) return;

    const std::string message = text_of(member(*answer, "t"));
    if (message == outside_the_eu) {
        log("Not in EU");
        return save_marker();
    }
    const auto lines = my_split(message, line_separator);
    if (message.empty() || message.size() > longest_message || lines.size() > most_lines) return;

    const auto number = [&](const char* key) {
        constexpr double limit = 1e9;
        // A missing number counts as 0, which for "ttc" means no automatic closing. The limit
        // keeps huge values within what the conversions to Duration and float below can take.
        return std::clamp(number_of(member(*answer, key)).value_or(0), -limit, limit);
    };
    const bool notify = number("n") > 0;
    std::string policy = text_of(member(*answer, "pp"));
    if (!is_web_or_store_url(policy)) policy = context_.tovaro_settings.privacy_policy_url;

    if (notice) notice->destroy();
    notice = engine().stage.root.add<PrivacyStrip>(
        context_,
        PrivacyStrip::Params{
            .lines = lines,
            .close_time = Duration(number("ttc")),
            .y_offset = static_cast<float>(number("y")),
            .shown = [this, notify] { notify ? report_shown() : save_marker(); },
            // The question is ours, so that it stays when the strip closes itself meanwhile.
            .tapped = [this, policy] { offer_privacy_policy(context_, *this, policy); },
            .gone =
                [this, notify] {
                    if (notify) engine().network.get(*this, request("close"));
                }});
    notice->on_frame([this] { enterFrame(); });
}

void PrivacyNotice::report_shown() {
    // If the report fails, the marker stays unwritten and the message is asked for again in a
    // later run.
    engine().network.get(*this, request("open"), [this](const HttpResponse& response) {
        if (response.is_error()) return;
        log("Save localy");
        save_marker();
    });
}

void PrivacyNotice::save_marker() {
    // Only the existence of the file is ever tested here, not its content.
    context_.utils.saveTable({{"seen", true}}, marker_file);
}

void PrivacyNotice::log(std::string_view message) const {
    untimed_debug_log(context_, "LIB_GDPR_NOTICE", message);
}

}  // namespace dovrana
