#include "platform/web/browser_files.hpp"

#include <emscripten/emscripten.h>

// The page's scripts hand the document, or its removal, to the browser's storage before the call
// returns; a failure to store comes later, and is theirs to report.
EM_JS(void, store_document, (const char* path, bool is_removed),
      { Module.dovranaStore(UTF8ToString(path), is_removed); });

namespace dovrana::web {
namespace {

bool stored(bool is_changed, std::string_view path, bool is_removed = false) {
    if (is_changed) store_document(std::string(path).c_str(), is_removed);
    return is_changed;
}

}  // namespace

bool BrowserFiles::write(std::string_view path, std::string_view bytes) {
    return stored(DiskFiles::write(path, bytes), path);
}

bool BrowserFiles::remove(std::string_view path) {
    return stored(DiskFiles::remove(path), path, true);
}

bool BrowserFiles::make_directory(std::string_view path) {
    return stored(DiskFiles::make_directory(path), path);
}

}  // namespace dovrana::web
