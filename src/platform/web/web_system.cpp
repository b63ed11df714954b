#include "platform/web/web_system.hpp"

#include <emscripten/console.h>
#include <emscripten/emscripten.h>
#include <malloc.h>

// The new tab may not reach back into the game's.
EM_JS(void, open_in_new_tab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });

namespace dovrana::web {

std::size_t WebSystem::memory_in_use() const {
    return mallinfo().uordblks;
}

void WebSystem::print(std::string_view line) {
    emscripten_console_log(std::string(line).c_str());
}

void WebSystem::print_error(std::string_view line) {
    errors_.emplace_back(line);
    emscripten_console_error(errors_.back().c_str());
}

bool WebSystem::launch(const std::string& url) {
    // Such an opening answers nothing, so whether the browser let it open cannot be told.
    open_in_new_tab(url.c_str());
    opened_.push_back(url);
    return true;
}

}  // namespace dovrana::web
