#include "platform/web/browser_files.hpp"

#include <emscripten/emscripten.h>

// The page's scripts store the documents folder, one storing after another; a failure to store
// is theirs to report, as it comes later.
EM_JS(void, store_documents, (), { Module.dovranaStore(); });

namespace dovrana::web {
namespace {

bool stored(bool is_changed) {
    if (is_changed) store_documents();
    return is_changed;
}

}  // namespace

bool BrowserFiles::write(std::string_view path, std::string_view bytes) {
    return stored(DiskFiles::write(path, bytes));
}

bool BrowserFiles::remove(std::string_view path) {
    return stored(DiskFiles::remove(path));
}

bool BrowserFiles::make_directory(std::string_view path) {
    return stored(DiskFiles::make_directory(path));
}

}  // namespace dovrana::web
