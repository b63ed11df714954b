#pragma once

#include "engine/actor.hpp"
#include "engine/event_bus.hpp"
#include "lib_ads/house/ad_server.hpp"
#include "lib_ads/house/creative_data.hpp"
#include "lib_ads/house/creative_layout.hpp"
#include "lib_ads/provider_library.hpp"

#include <deque>

namespace dovrana::house {

class CreativeView;

/// Its status is "loaded", "noads", "displayed", "clicked", "closed" or "display_error".
struct HouseAdEvent : NativeAdEvent {
    std::optional<std::string> request_id;
    std::optional<std::string> url;      // of the request that failed
    std::optional<std::string> details;  // the server's reason
};

inline constexpr Topic<HouseAdEvent> TovaroAdsEvent{"TovaroAdsEvent"};
inline constexpr std::string_view interstitial_type = "interstitial";

/// Fetches one creative after another, each with its template and its images, and shows it.
class Creative : private Actor {
public:
    struct Extra {
        std::optional<std::string> info, url, details;
    };

    Creative(Context& context, const AdServer& server, std::string_view app_id,
             std::string installed_packages);
    ~Creative() override;

    /// Takes the place of a load that is under way.
    void load_creative(const Hook& hook);
    void show_creative();
    bool is_ready() const { return is_ready_; }
    void cancel_request() { download_request_.cancel(); }

    /// Tells the bus, and then the server.
    void notify(const std::string& status, Extra extra = {});
    void notify_ad_server(const std::string& status);

private:
    struct Download {
        std::string filename;
        std::string url;
    };

    /// Goes on after a success status, and otherwise fails the load, naming `what` was asked for.
    void fetch(const std::string& what, const HttpRequest& request,
               std::function<void(const HttpResponse&)> go_on);

    void on_creative(const nlohmann::json& answer);
    void load_template();
    void on_template(const std::string& file, const nlohmann::json& answer);
    void load_images();
    void download_next();
    void on_image(const Download& image, const HttpResponse& response);

    /// The key of an image that a control needs and the cache lacks, if any.
    std::optional<std::string> missing_picture() const;

    /// Of the template cached for the creative, on the screen as it is now.
    const std::optional<CreativeLayout>& cached_layout() const;

    void fail(Extra reason) { notify("noads", std::move(reason)); }

    Context& context_;
    const AdServer& server_;
    const std::string query_;  // every request starts with it
    const std::string installed_packages_;

    bool is_ready_ = false;
    TaskHandle download_request_;
    std::deque<Download> download_queue_;
    CreativeData creative_data_;
    std::optional<std::string> request_id_, sku_;  // they outlast the data, for the click

    /// The layout last read, with the template it was read from, which is held so that no other
    /// takes its place. The load checks the pictures of a layout, and the show draws the same one.
    struct ReadLayout {
        std::shared_ptr<const nlohmann::json> table;
        Size visible;
        std::optional<CreativeLayout> layout;
    };
    mutable std::optional<ReadLayout> read_layout_;
    Handle<CreativeView> view_;
};

}  // namespace dovrana::house
