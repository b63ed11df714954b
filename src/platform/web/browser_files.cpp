#include "platform/web/browser_files.hpp"

#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

// In browser_files.js.
extern "C" {
void dovrana_store_documents(void* files, unsigned ticket, const char* folder, const char* paths,
                             void (*answer)(dovrana::web::BrowserFiles*, unsigned, const char*));
void dovrana_hand_over_soon(void* files, void (*hand_over)(dovrana::web::BrowserFiles*));
void dovrana_forget_stores(void* files);
void dovrana_drop_replaced(const char* path);
}

// The page's list of the site's resources, and what has arrived of them.
EM_JS(bool, is_listed_resource, (const char* path),
      { return Module.dovranaResources.has(UTF8ToString(path)); });
EM_JS(bool, has_resource_arrived, (const char* path),
      { return Module.dovranaResources.hasArrived(UTF8ToString(path)); });
EM_JS(bool, is_listed_folder, (const char* path),
      { return Module.dovranaResources.isFolder(UTF8ToString(path)); });
/// Fetches the resource into the resources folder unless it is there; false when it cannot be had.
EM_JS(bool, obtain_resource, (const char* path),
      { return Module.dovranaResources.obtain(UTF8ToString(path)); });
/// The listed resources below a folder, one a line, in memory that the caller frees.
EM_JS(char*, listed_resources, (const char* folder), {
    const text = Module.dovranaResources.list(UTF8ToString(folder)).join("\n");
    const size = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    return bytes;
});

namespace dovrana::web {
namespace {

/// The documents up to this size are held in memory once read or written: records and settings,
/// not the pictures that a document may be.
constexpr std::size_t held_bytes = std::size_t{16} << 10;

}  // namespace

BrowserFiles::BrowserFiles(std::filesystem::path documents, std::filesystem::path resources)
    : DiskFiles(documents, std::move(resources)), folder_(documents.string()) {}

BrowserFiles::~BrowserFiles() {
    dovrana_forget_stores(this);
}

bool BrowserFiles::exists(Directory directory, std::string_view path) const {
    if (directory == Directory::documents) return document(path).has_value();
    return is_listed_resource(std::string(path).c_str());
}

bool BrowserFiles::is_directory(Directory directory, std::string_view path) const {
    if (directory == Directory::documents) return DiskFiles::is_directory(directory, path);
    return is_listed_folder(std::string(path).c_str());
}

std::optional<std::string> BrowserFiles::read(Directory directory, std::string_view path) const {
    if (directory == Directory::documents) return document(path);
    if (!obtain_resource(std::string(path).c_str())) return std::nullopt;
    return DiskFiles::read(directory, path);
}

const std::optional<std::string>& BrowserFiles::document(std::string_view path) const {
    if (const auto found = held_.find(path); found != held_.end()) return found->second;
    auto bytes = DiskFiles::read(Directory::documents, path);
    if (bytes && bytes->size() > held_bytes) return unheld_ = std::move(bytes);
    return held_.emplace(path, std::move(bytes)).first->second;
}

void BrowserFiles::forget(std::string_view path) {
    for (auto at = held_.lower_bound(path); at != held_.end() && at->first.starts_with(path);) {
        const std::string_view rest = std::string_view(at->first).substr(path.size());
        at = rest.empty() || rest.front() == '/' ? held_.erase(at) : std::next(at);
    }
}

bool BrowserFiles::has_arrived(std::string_view path) const {
    return has_resource_arrived(std::string(path).c_str());
}

std::vector<std::string> BrowserFiles::list_resources(std::string_view folder) const {
    const std::unique_ptr<char, decltype(&std::free)> text(
        listed_resources(std::string(folder).c_str()), &std::free);
    std::vector<std::string> paths;
    for (std::string_view rest = text.get(); !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        paths.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return paths;
}

bool BrowserFiles::write(std::string_view path, std::string_view bytes) {
    forget(path);
    const bool written = DiskFiles::write(path, bytes);
    if (written) dovrana_drop_replaced((folder_ + '/' + std::string(path)).c_str());
    if (written && bytes.size() <= held_bytes) held_.emplace(path, std::string(bytes));
    return stored(written, path);
}

bool BrowserFiles::remove(std::string_view path) {
    forget(path);
    return stored(DiskFiles::remove(path), path);
}

bool BrowserFiles::make_directory(std::string_view path) {
    forget(path);
    return stored(DiskFiles::make_directory(path), path);
}

bool BrowserFiles::stored(bool is_changed, std::string_view path) {
    if (!is_changed) return false;
    // Once the script that made this change is done, unless a frame's end comes first.
    if (changed_.empty()) dovrana_hand_over_soon(this, hand_over_now);
    changed_.emplace(path);
    return true;
}

void BrowserFiles::hand_over() {
    if (changed_.empty()) return;
    // What failed before goes along, as it now stands in memory.
    Paths paths = std::exchange(changed_, {});
    paths.insert(unstored_.begin(), unstored_.end());
    const unsigned ticket = ++last_ticket_;
    std::string lines;
    for (const std::string& path : paths) {
        lines += path + '\n';  // no plain path holds a line feed
        latest_[path] = ticket;
    }
    in_flight_[ticket] = {paths.begin(), paths.end()};
    dovrana_store_documents(this, ticket, folder_.c_str(), lines.c_str(), answer);
}

void BrowserFiles::answer(BrowserFiles* files, unsigned ticket, const char* error) {
    const auto found = files->in_flight_.find(ticket);
    if (found == files->in_flight_.end()) return;
    const std::vector<std::string> paths = std::move(found->second);
    files->in_flight_.erase(found);
    for (const std::string& path : paths) {
        // A later hand-over of the same document tells its own outcome.
        if (files->latest_.at(path) != ticket) continue;
        files->latest_.erase(path);
        if (!error) {
            files->unstored_.erase(path);
            continue;
        }
        files->unstored_.insert(path);
        if (files->report_) {
            files->report_(path, error);
        } else {
            emscripten_console_error(("cannot store " + path + ": " + error).c_str());
        }
    }
}

}  // namespace dovrana::web
