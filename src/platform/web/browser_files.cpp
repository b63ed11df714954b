#include "platform/web/browser_files.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

// The page's scripts hand the document, or its removal, to the browser's storage before the call
// returns; a failure to store comes later, and is theirs to report.
EM_JS(void, store_document, (const char* path, bool is_removed),
      { Module.dovranaStore(UTF8ToString(path), is_removed); });

// The page's list of the site's resources, and what has arrived of them.
EM_JS(bool, is_listed_resource, (const char* path),
      { return Module.dovranaResources.has(UTF8ToString(path)); });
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

bool stored(bool is_changed, std::string_view path, bool is_removed = false) {
    if (is_changed) store_document(std::string(path).c_str(), is_removed);
    return is_changed;
}

}  // namespace

bool BrowserFiles::exists(Directory directory, std::string_view path) const {
    if (directory == Directory::documents) return DiskFiles::exists(directory, path);
    return is_listed_resource(std::string(path).c_str());
}

bool BrowserFiles::is_directory(Directory directory, std::string_view path) const {
    if (directory == Directory::documents) return DiskFiles::is_directory(directory, path);
    return is_listed_folder(std::string(path).c_str());
}

std::optional<std::string> BrowserFiles::read(Directory directory, std::string_view path) const {
    if (directory == Directory::resources && !obtain_resource(std::string(path).c_str())) {
        return std::nullopt;
    }
    return DiskFiles::read(directory, path);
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
    return stored(DiskFiles::write(path, bytes), path);
}

bool BrowserFiles::remove(std::string_view path) {
    return stored(DiskFiles::remove(path), path, true);
}

bool BrowserFiles::make_directory(std::string_view path) {
    return stored(DiskFiles::make_directory(path), path);
}

}  // namespace dovrana::web
