#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace dovrana {

struct UnhandledError {
    std::string message;
    std::string trace;  // the kind of handler that it left
};

/// Stands between the engine and every callback, so that no exception stops the loop.
class Supervisor {
public:
    explicit Supervisor(std::function<void(const UnhandledError&)> report)
        : report_(std::move(report)) {}

    template <class Work>
    void guard(std::string_view where, Work&& work) {
        try {
            std::forward<Work>(work)();
        } catch (...) {
            report_current_exception(where);
        }
    }

    int listener_count = 0;  // of all signals together

private:
    void report_current_exception(std::string_view where);

    std::function<void(const UnhandledError&)> report_;
};

}  // namespace dovrana
