/*
 * Reports the exception being handled. The bare throw raises it again to learn its type, so this
 * must run inside a catch block.
 */
#include "engine/supervisor.hpp"

#include <exception>

namespace dovrana {

void Supervisor::report_current_exception(std::string_view where) {
    UnhandledError error{.trace = "in " + std::string(where)};
    try {
        throw;
    } catch (const std::exception& exception) {
        error.message = exception.what();
    } catch (...) {
        error.message = "unknown error";
    }
    report_(error);
}

}  // namespace dovrana
