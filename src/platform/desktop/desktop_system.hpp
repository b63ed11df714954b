#pragma once

#include "platform/system.hpp"

namespace dovrana {
class Deployment;
}

namespace dovrana::desktop {

/// What the build, the deployment and the machine tell.
SystemInfo describe_system(OperatingSystem os, const Deployment& deployment);

class DesktopSystem : public System {
public:
    explicit DesktopSystem(SystemInfo info);

    const SystemInfo& info() const override { return info_; }
    UnixTime now() const override;
    int utc_offset() const override;
    std::size_t memory_in_use() const override;

    /// A window has no status bar.
    void set_status_bar_visible(bool) override {}

    void print(std::string_view line) override;
    void print_error(std::string_view line) override;

private:
    bool launch(const std::string& url) override;

    SystemInfo info_;
};

}  // namespace dovrana::desktop
