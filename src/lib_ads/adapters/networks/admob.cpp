/*
 * Drives AdMob through its plug-in or the shared library, which want different arguments, so the
 * load and show steps hold both a call and a command. Showing an interstitial and checking a video
 * are asynchronous: ask passes a callback, and the answer shows the ad or updates
 * rewarded_video_preloaded. Resuming the app repeats the video check, and loading a video on the
 * library route clears the flag. App events also pause, resume and destroy the library's side.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

NativeValue test_devices(const Occasion& occasion) {
    const auto list = occasion.lib_ads_utils.get_test_devices();
    // Without a list the argument is an empty value rather than an empty list.
    return list ? NativeValue(*list) : NativeValue();
}

NativeValue child_directed(const Occasion& occasion) {
    return occasion.settings.child_directed;
}

NativeValue dff(const Occasion& occasion) {
    return occasion.settings.dff;
}

// The library takes words where the plug-in takes flags.

NativeValue mode(const Occasion& occasion) {
    return occasion.settings.ads_test_mode ? "test" : "production";
}

NativeValue child(const Occasion& occasion) {
    // A missing value keeps its place in the command, so that family still comes fourth.
    return occasion.settings.child_directed ? "child_directed" : NativeValue();
}

NativeValue banner_child(const Occasion& occasion) {
    return occasion.settings.child_directed ? "child_directed" : "no";
}

NativeValue family(const Occasion& occasion) {
    return occasion.settings.dff ? "dff" : NativeValue();
}

NativeValue smart_size(const Occasion& occasion) {
    // Anything but "landscape", an unset orientation included, gives smart_p.
    return occasion.settings.orientation == "landscape" ? "smart_l" : "smart_p";
}

NativeValue absent(const Occasion&) {
    // Fills the fifth place of the banner command, so that yAlign comes sixth.
    return {};
}

NativeValue zero(const Occasion&) {
    return 0;
}

// The first init call is dropped when there is no sid, while the one for the test devices has no
// such condition.
AdNetwork table() {
    return {
        .key = "admob",
        .event_name = "AdmobEvent",
        .routes = {.windows = Route::library, .library_function = "Admob"},
        .words = {.rewarded = RewardedWords{.clicked = "left_app"}, .banner = BannerWords{}},
        .init = {.calls = {{.name = "init",
                            .arguments = {sid, gdpr_consent, gdpr_request},
                            .only_with = {sid}},
                           {"set_test_devices", {test_devices}}}},
        .load_interstitial = {.needs = {pid},
                              .call = {"load_interstitial", {pid, test_mode, child_directed, dff}},
                              .command = {"load_interstitial", {pid, mode, child, family}}},
        .show_interstitial = {.call = {"show_interstitial"}, .command = {"show_interstitial"}},
        .load_rewarded_video = {.needs = {pid},
                                .call = {"load_video", {pid, test_mode, child_directed, dff}},
                                .command = {"load_video", {pid, mode, child, family}}},
        .show_rewarded_video = {.if_video_ready = true,
                                .call = {"show_video"},
                                .command = {"show_video"}},
        .is_rewarded_video_ready = remembered,
        .load_banner = {.needs = {pid},
                        .call = {"load_banner",
                                 {pid, test_mode, child_directed, dff, yAlign, orientation}},
                        .command = {"load_banner",
                                    {pid, mode, banner_child, family, absent, yAlign}}},
        .show_banner = {.call = {"show_banner"}, .command = {"show_banner"}},
        .hide_banner = {.call = {"hide_banner"}, .command = {"hide_banner"}},
    };
}

class Admob : public Adapter {
public:
    using Adapter::Adapter;

private:
    bool carry_out(AdOperation operation, const Step& step, const Occasion& occasion) override {
        if (operation == AdOperation::show_interstitial) {
            // The ad is shown from the answer, which may come after this method has returned. The
            // lambda refers to step, so the step must live until then.
            ask("is_interstitial_loaded", "isLoaded", [this, &step](bool loaded) {
                debug_log("is_interstitial_loaded: ", loaded);
                if (!loaded) return;
                call(step.call.name);
                command(step.command.name);
            });
            // Tells whether there was anyone to ask, not whether an ad was shown.
            return has_plugin() || on_library_route();
        }
        if (on_library_route() && operation == AdOperation::load_banner && on_itunes()) {
            // On iTunes the library takes other arguments than the table's command: a smart size
            // in fourth place and two zeros after it. For a landscape app with test mode off and
            // no child flag that is pid, "production", "no", "smart_l", 0, 0.
            command({"load_banner", {pid, mode, banner_child, smart_size, zero, zero}}, occasion);
            return true;
        }
        if (on_library_route() && operation == AdOperation::load_rewarded_video) {
            // A yes from before this load would say nothing about the new video.
            rewarded_video_preloaded = false;
        }
        return Adapter::carry_out(operation, step, occasion);
    }

    void react(AppEvent event) override {
        if (event == AppEvent::suspend) pause_admob(true);
        if (event == AppEvent::exit) destroy_admob();
        if (event == AppEvent::resume) {
            pause_admob(false);
            is_rewarded_video_ready_check_async();
        }
    }

    void pause_admob(bool pause) {
        // Has no effect on the plug-in route, where command finds no library.
        if (!on_itunes()) command(pause ? "on_pause" : "on_resume");
    }

    void destroy_admob() { command("on_destroy"); }

    void is_rewarded_video_ready_check_async() {
        ask("is_video_loaded", "isVideoLoaded", [this](bool loaded) {
            debug_log("is_rewarded_video_ready_check_async: ", loaded);
            rewarded_video_preloaded = loaded;
        });
    }

    /// The native side keeps the callback, and may do so for longer than we live.
    void ask(std::string_view function, std::string_view library_command, NativeAnswer then) {
        const NativeAnswer callback = [self = Handle<Admob>(*this), then](bool loaded) {
            if (self) then(loaded);
        };
        // Both get the same callback, and their return values are ignored because the answer comes
        // through it.
        call(function, {callback});
        // The library takes the callback in fifth place after the name, hence the four empty
        // values.
        command(library_command, {{}, {}, {}, {}, callback});
    }
};

}  // namespace

std::unique_ptr<Adapter> admob(const Host& host) {
    return std::make_unique<Admob>(host, table());
}

}  // namespace dovrana::adapters
