#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dovrana {

/// Whole seconds since the epoch.
using UnixTime = std::int64_t;

enum class OperatingSystem { android, ios, windows };
enum class Environment { device, simulator };

struct SystemInfo {
    OperatingSystem os = OperatingSystem::android;
    Environment environment = Environment::device;
    int android_api_level = 33;
    std::string os_version;
    std::string model;
    std::string architecture;
    std::string app_version;
    std::string build;
    std::string bundle_id;
    std::string language = "en";
    std::string country = "US";

    bool is_simulator() const { return environment == Environment::simulator; }
    bool is_device(OperatingSystem kind) const { return os == kind && !is_simulator(); }
};

/// Whether an address is for a web browser or an app store, and so may be handed to the system.
bool is_web_or_store_url(std::string_view url);

class System {
public:
    virtual ~System() = default;

    virtual const SystemInfo& info() const = 0;

    /// The wall clock, which the player may set to anything.
    virtual UnixTime now() const = 0;

    /// Seconds by which local time is ahead of UTC.
    virtual int utc_offset() const = 0;

    virtual std::size_t memory_in_use() const = 0;
    virtual void set_status_bar_visible(bool visible) = 0;

    virtual void print(std::string_view line) = 0;

    /// A line about a fault of the game itself, such as a bundled file that does not load.
    virtual void print_error(std::string_view line) = 0;

    /// False, and nothing happens, for any address but a web page or a store's.
    bool open_url(const std::string& url) { return is_web_or_store_url(url) && launch(url); }

private:
    virtual bool launch(const std::string& url) = 0;
};

}  // namespace dovrana
