/*
 * Declares the build's configuration and the conversions between a target store, its name and its
 * operating system. A `Settings` starts from the default values written here, and its constructor
 * then adjusts some of them. Code such as `server_request` and `ParentalGate::show_dialog` reads
 * the fields through the context.
 */
#pragma once

#include "platform/system.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana {

class Deployment;

/// The store that a build is made for.
enum class Target { play, amazon, itunes, windows };

std::string name_of(Target target);
std::optional<Target> target_named(std::string_view name);
OperatingSystem operating_system_of(Target target);

// The list in settings.cpp fills the first two members by position, so their order matters.
struct Reminder {
    std::string alert;
    int category = 0;
    int badge = 1;
    struct Custom {
        std::string msg = "bar";
    } custom;
};

/// The build's configuration, fixed for the run. An empty text is one that is not set.
struct Settings {
    // Reads the system and the deployment during construction only, and keeps no reference to
    // either.
    Settings(Target target, bool is_debug, const SystemInfo& system, const Deployment& deployment);

    /// Such as "1.13.p".
    std::string version_text() const;

    Target targetPlatform;
    bool debug;
    bool native_build = true;  // it carries our native plug-ins
    std::string app_version = "1.13";
    std::string appName = "Dovrana";
    // Ends the review address, so it has to be the package name that the store knows.
    std::string sku = "com.tovaro.dovrana";
    std::string more_games_app_id = "dovrana";
    std::string orientation = "portrait";
    std::string session_data_file = "session.dat";
    // Includes the "://", because the host is put straight after it.
    std::string network_mode = "https://";
    // The upright size, and the most that `visible_area` shows; it swaps the two when the content
    // is wider than tall.
    float design_game_width = 360;
    float design_game_height = 570;

    // Ads
    bool showAds = false;
    bool force_show_rewarded = false;
    bool child_directed = true;
    bool dff = false;
    bool ads_test_mode = false;
    bool banners_disabled = false;
    bool gdpr_request = false;
    bool lib_ads_logging_disabled = false;
    // Empty and 0 are different states; the constructor sets 0.
    std::optional<float> ads_offset;
    std::string ads_provider_mode;
    int change_scene_max_counter = 7;
    int preload_time_banner = 1;  // seconds, like the next three
    int preload_time_interstitial = 17;
    int preload_time_video = 20;
    int preload_time_panel = 5;

    // Analytics
    bool google_analytics = false;
    bool google_firebase = false;
    bool ios_use_vendor_identifier_for_gameanalytics = false;
    std::string gaId;
    std::string gameanalytics_game_key;
    std::string gameanalytics_secret_key;

    // The rate dialog
    bool rateDialog = true;
    int rate_after_days = 1;
    std::optional<int> rate_after_first_run = 600;  // seconds
    std::string rate_dialog_title;
    std::string rate_dialog_message;
    std::string ReviewURL;

    // Online services
    std::string privacy_policy_url;
    // Looked up at each `show_dialog`, which asks nothing while this is false.
    bool parental_gate = false;
    bool push_notifications = false;
    bool game_services_enabled = false;
    std::string crosspromo_version;
    int crosspromo_rotate_time = 15;  // seconds
    std::vector<Reminder> notifications;

    // Development
    bool debug_osd = false;
    bool simulateAds = false;
    bool animations_demo = false;
};

}  // namespace dovrana
