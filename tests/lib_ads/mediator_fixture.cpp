/*
 * Builds settings documents as text and runs the real mediator over providers that record what
 * they are asked into the fixture's own fields. A test puts a document in the cache, starts a
 * game, moves its clock on and reads `calls`, which keeps the order of the requests. An answer
 * from `answer` or `shows_nothing` goes out as an event while the provider's call is still
 * running, so the mediator hears it before that call returns. The providers refer back to the
 * fixture, which must outlive them.
 */
#include "lib_ads/mediator_fixture.hpp"

namespace dovrana {
namespace {

struct OperationNote {
    const char* name;
    const Topic<MediatorEvent>* answered_on = nullptr;
};

const std::map<AdOperation, OperationNote> notes = {
    {AdOperation::load_interstitial, {"load_interstitial", &interstitial_event}},
    {AdOperation::load_video, {"load_video", &interstitial_event}},
    {AdOperation::load_rewarded_video, {"load_rewarded_video", &video_event}},
    {AdOperation::load_banner, {"load_banner", &banner_event}},
    {AdOperation::load_panel, {"load_panel", &panel_event}},
    {AdOperation::show_interstitial, {"show_interstitial"}},
    {AdOperation::show_video, {"show_video"}},
    {AdOperation::show_rewarded_video, {"show_rewarded_video"}},
    {AdOperation::show_panel, {"show_panel"}},
    {AdOperation::hide_banner, {"hide_banner"}},
    {AdOperation::destroy_banner, {"destroy_banner"}},
    {AdOperation::hide_panel, {"hide_panel"}},
};

class NotingProvider : public ProviderLibrary {
public:
    NotingProvider(MediatorTest& test, std::string_view key) : test_(test), key_(key) {}

    void init(const InitParams& params) override {
        // Throws before the note is taken, so a broken provider never appears in `started`.
        if (test_.broken.contains(key_)) throw std::runtime_error("broken provider");
        test_.started[key_] = params;
    }

    bool offers(AdOperation operation) const override { return !test_.lacking.contains(operation); }

    void perform(AdOperation operation, const Hook& hook) override {
        const OperationNote& note = notes.at(operation);
        // The brackets join the space to the `pid` first; `note.name + ' '` would move the pointer
        // 32 places instead of adding a space.
        test_.calls.push_back(note.name + (' ' + hook.pid.value_or("?")));
        test_.hooks_seen[hook.pid.value_or("?")] = hook;
        const bool shows =
            operation == AdOperation::show_interstitial || operation == AdOperation::show_video;
        // Sent after the show is noted, so a load that this close sets off comes later in `calls`.
        if (shows && test_.shows_nothing) test_.send(interstitial_event, key_, "closed");
        const auto success = note.answered_on && test_.answer ? test_.answer(hook) : std::nullopt;
        if (!success) return;
        test_.send(*note.answered_on, key_,
                   operation == AdOperation::load_banner ? "show" : "preload", *success);
    }

    bool is_rewarded_video_ready(const Hook&) override { return test_.has_video; }

    void onSystemEvent(AppEvent event) override {
        if (event == AppEvent::exit) test_.calls.push_back("exit " + key_);
    }

private:
    MediatorTest& test_;
    std::string key_;
};

// Extra members go last, because a repeated key takes its later value when parsed.
std::string closed_with(const std::string& more) {
    return more.empty() ? "}" : ", " + more + "}";
}

}  // namespace

std::string row(const std::string& pid, const std::string& provider, const std::string& more) {
    return R"({"ty": "interstitial", "pr": "1", "s": "1", "pid": ")" + pid + R"(", "p": ")" +
           provider + '"' + closed_with(more);
}

// Rows are pasted in as they are, so a test can pass one that is no object, such as `7`.
std::string document(const Lines& rows, const std::string& more, const std::string& store) {
    std::string list;
    for (const std::string& one : rows) list += (list.empty() ? "" : ", ") + one;
    return R"({"a": "dovrana", "h": "change_scene", "uh": "12", "s": {")" + store + R"(": [)" +
           list + "]}" + closed_with(more);
}

MediatorTest::MediatorTest() {
    options.host.plugins.ads = plugins;
    options.host.resources = baked_resources();
    options.modules.lib_ads = [this](Context& context) {
        auto mediator =
            std::make_shared<LibAds>(context, [this](std::string_view key, Context&, LibAdsUtils&) {
                return std::make_unique<NotingProvider>(*this, key);
            });
        // A plain pointer to the mediator of the latest start; the returned shared_ptr is what
        // keeps it alive.
        ads = mediator.get();
        return mediator;
    };
    // A known id spares each start the wait of up to ten seconds for one.
    write_document("adid.json", R"({"adid": "known", "uuid": false})");
}

void MediatorTest::start_with(const std::string& cached) {
    write_document("lib_ads_settings.json", cached);
    start();
    // Only `calls` and `started` begin afresh; `hooks_seen` keeps the rows of earlier runs.
    calls.clear();
    started.clear();
    game->wait(5100ms);
    game->net();
}

void MediatorTest::start_walking(const Lines& rows) {
    start_with(document(rows));
    game->wait(17100ms);
}

void MediatorTest::send(Topic<MediatorEvent> topic, std::string provider, std::string action,
                        bool success) {
    game->engine.events.dispatch(topic, {std::move(provider), std::move(action), success});
}

Lines MediatorTest::calls_within(Duration time) {
    calls.clear();
    game->wait(time);
    return take_calls();
}

}  // namespace dovrana
