#pragma once

#include "platform/system.hpp"
#include "services/online_services.hpp"
#include "services/promotion/games_list.hpp"
#include "services/promotion/icon_row.hpp"

namespace dovrana {

/// `crosspromo`: our other games as a row of icons. It does not follow its requests, but looks at
/// the cache twice a second, and shows the bundled list when ten seconds have brought nothing.
class Carousel : public CrossPromotion, private Actor {
public:
    explicit Carousel(Context& context);

    bool newApps = false;  // the server has a newer list
    float last_x = 0;      // of the first icon, after the latest frame of a glide

    /// Builds nothing, and answers false.
    bool init() { return false; }

    void init(const Params& params) override;
    void openDownloadURL(const Item& item) override;
    void destroy() override;

    /// By what is known now. What it asks the server counts from a later call on.
    bool newAppsExist();

    // Both only stop the row.
    void addSlideListener() { removeSlideListener(); }
    void removeSlideListener();

private:
    enum class Fetch { everything, changes };

    struct Version {
        double version = 0;
        UnixTime last_update = 0;
    };

    std::optional<Version> read_version(const std::string& file) const;
    void write_version(const std::string& file, double version);
    bool is_stale(const std::optional<Version>& stored) const;
    /// Until the list is read again.
    const GamesList& read_list(const std::string& file, Directory directory) const;
    const GamesList& cached_list() const;

    void generate();
    void askForDownload(Fetch fetch);
    void request_list();
    void on_list(const HttpResponse& response, double asked_version);
    void request_version();
    bool store_list(GamesList games);
    bool icons_ready();
    bool icons_ready(const GamesList& games);
    void check_icons();
    void create_cross_slider(Directory directory);
    void choose(int index, const std::string& app_name);
    void log(const std::string& event_id);

    Context& context_;
    Params params_;
    Handle<Group> group_;
    Handle<Node> dots_;
    Handle<IconRow> row_;
    GamesList shown_;
    int checks_ = 0;
    int refreshes_ = 0;
    bool skip_downloads_ = false;
    mutable ReadLists<KeyValues> read_lists_;
};

}  // namespace dovrana
