#include "platform/web/browser_files.hpp"

#include <emscripten/console.h>

#include <vector>

// In browser_files.js.
extern "C" {
void dovrana_store_document(void* files, unsigned ticket, const char* folder, const char* path,
                            void (*answer)(dovrana::web::BrowserFiles*, unsigned, const char*));
void dovrana_forget_stores(void* files);
}

namespace dovrana::web {

BrowserFiles::BrowserFiles(std::filesystem::path documents, std::filesystem::path resources)
    : DiskFiles(documents, std::move(resources)), folder_(documents.string()) {}

BrowserFiles::~BrowserFiles() {
    dovrana_forget_stores(this);
}

bool BrowserFiles::write(std::string_view path, std::string_view bytes) {
    return stored(DiskFiles::write(path, bytes), path);
}

bool BrowserFiles::remove(std::string_view path) {
    return stored(DiskFiles::remove(path), path);
}

bool BrowserFiles::make_directory(std::string_view path) {
    return stored(DiskFiles::make_directory(path), path);
}

bool BrowserFiles::stored(bool is_changed, std::string_view path) {
    if (!is_changed) return false;
    // What failed before goes along, as it now stands in memory.
    std::vector<std::string> paths(unstored_.begin(), unstored_.end());
    if (!unstored_.contains(path)) paths.emplace_back(path);
    for (const std::string& each : paths) store(each);
    return true;
}

void BrowserFiles::store(const std::string& path) {
    const unsigned ticket = ++last_ticket_;
    in_flight_[ticket] = path;
    latest_[path] = ticket;
    dovrana_store_document(this, ticket, folder_.c_str(), path.c_str(), answer);
}

void BrowserFiles::answer(BrowserFiles* files, unsigned ticket, const char* error) {
    const auto found = files->in_flight_.find(ticket);
    if (found == files->in_flight_.end()) return;
    const std::string path = std::move(found->second);
    files->in_flight_.erase(found);
    // A later store of the same document tells its own outcome.
    if (files->latest_.at(path) != ticket) return;
    files->latest_.erase(path);
    if (!error) {
        files->unstored_.erase(path);
        return;
    }
    files->unstored_.insert(path);
    if (files->report_) {
        files->report_(path, error);
    } else {
        emscripten_console_error(("cannot store " + path + ": " + error).c_str());
    }
}

}  // namespace dovrana::web
