#pragma once

#include "engine/owner.hpp"
#include "lib_ads/settings_document.hpp"

namespace dovrana {

struct HttpResponse;
struct Mediation;

/// Where the document in use comes from: the server, by way of its cached copy, or the program.
class SettingsSource : private Owner {
public:
    explicit SettingsSource(Mediation& mediation) : mediation_(mediation) {}

    const SettingsDocument& in_use() const { return in_use_; }

    void load_settings();
    bool refresh_is_due() const;

    /// Calls `answered` whatever comes of the request. An empty `address` is the usual one.
    void get_remote_settings(const std::string& address, Callback answered);

private:
    std::string query() const;
    void on_remote_settings(const HttpResponse& response);

    Mediation& mediation_;
    SettingsDocument in_use_;
};

}  // namespace dovrana
