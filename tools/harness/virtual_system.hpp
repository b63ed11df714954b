#pragma once

#include "platform/application.hpp"
#include "platform/desktop/desktop_system.hpp"

#include <iosfwd>
#include <string>
#include <vector>

namespace dovrana {

/// A system whose wall clock moves only when told to, and which notes what is asked of it.
class VirtualSystem : public desktop::DesktopSystem {
public:
    /// Printed lines also go to `echo`, if there is one.
    VirtualSystem(SystemInfo info, UnixTime epoch, std::ostream* echo)
        : DesktopSystem(std::move(info)), epoch_(epoch), echo_(echo) {}

    std::vector<std::string> printed;
    std::vector<std::string> errors;
    std::vector<std::string> opened;

    /// May be negative: players do set their clocks back.
    void pass(Duration time) { passed_ += time; }

    UnixTime now() const override;
    void print(std::string_view line) override;
    void print_error(std::string_view line) override;

private:
    bool launch(const std::string& url) override;

    UnixTime epoch_;
    Duration passed_{};
    std::ostream* echo_;
};

}  // namespace dovrana
