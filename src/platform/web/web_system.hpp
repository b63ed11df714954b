#pragma once

#include "platform/desktop/desktop_system.hpp"

#include <string>
#include <vector>

namespace dovrana::web {

/// The desktop's clock and description, with the page's console and tabs. It keeps what it opened
/// and the errors it printed, for the page's `look`.
class WebSystem : public desktop::DesktopSystem {
public:
    using DesktopSystem::DesktopSystem;

    std::size_t memory_in_use() const override;

    void print(std::string_view line) override;
    void print_error(std::string_view line) override;

    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    bool launch(const std::string& url) override;

    std::vector<std::string> opened_;
    std::vector<std::string> errors_;
};

}  // namespace dovrana::web
