/*
 * Keeps the game's files in two folders on disk, and replaces documents so that a crash leaves
 * either the old content or the new. Paths are checked and joined to a folder by `locate` before
 * the disk is touched. `write` fills a draft, syncs it, renames it over the document and then
 * syncs the folder, in that order. Changes go through `calls_`, while reading uses the standard
 * library directly. Drafts left by processes that have died are cleared when the object is made.
 */
#include "platform/sdl/disk_files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>

namespace dovrana::sdl {
namespace {

namespace fs = std::filesystem;

/// A document is first written under this name and the process id, so that two games running on one
/// folder keep out of each other's way.
constexpr std::string_view draft_prefix = ".dovrana-draft-";

// The name ends in the writer's process id, and one that does not parse leaves 0, so the file is
// kept. Signal 0 only tests whether the process exists: ESRCH means it is gone, while a refusal
// for lack of rights means it lives. Ids must be positive, as `kill` takes others for groups. This
// process's own id counts as abandoned, because the check runs before this object has written
// anything.
bool is_abandoned_draft(std::string_view name) {
    if (!name.starts_with(draft_prefix)) return false;
    pid_t writer = 0;
    std::from_chars(name.data() + draft_prefix.size(), name.data() + name.size(), writer);
    return writer > 0 && (writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH));
}

bool is_folder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

template <typename Call>
auto uninterrupted(Call call) {
    // Repeats a call that a signal broke off before it did anything. `close` is not run through
    // this: Linux frees the descriptor even then, and a second try could close one that another
    // thread has just opened.
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

fs::path home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

bool is_plain_path(std::string_view path) {
    // "saves/slot" is checked as "saves" and then "slot". Empty pieces fail, which rules out "/a",
    // "a//b" and "a/", and ".." fails too, so a path cannot climb out of its folder.
    for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos;) {
        if (!is_plain_file_name(path.substr(0, slash))) return false;
        path.remove_prefix(slash + 1);
    }
    return is_plain_file_name(path);
}

fs::path default_documents_folder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const bool is_usable = data && fs::path(data).is_absolute();
    return (is_usable ? fs::path(data) : home_folder() / ".local/share") / "dovrana";
}

fs::path find_resources_folder() {
    std::error_code ignored;
    // For /opt/game/bin/play this tries /opt/game/bin/resources, then /opt/game/share/dovrana. If
    // the link cannot be read the path is empty, and both are relative to the working directory.
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programs / "resources";
    return is_folder(beside) ? beside : programs.parent_path() / "share/dovrana";
}

// `calls_` may refer to this object's own `system_calls_`, which must therefore be declared before
// it.
DiskFiles::DiskFiles(fs::path documents, fs::path resources, FileCalls* calls)
    : documents_(documents.empty() ? "." : std::move(documents)),
      resources_(std::move(resources)),
      calls_(calls ? *calls : system_calls_) {
    if (make_folders(documents_)) remove_abandoned_drafts();
}

bool DiskFiles::exists(Directory directory, std::string_view path) const {
    const auto file = locate(directory, path);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored) && access(file->c_str(), R_OK) == 0;
}

std::vector<std::string> DiskFiles::list_resources(std::string_view folder) const {
    std::vector<std::string> paths;
    const auto top = locate(Directory::resources, folder);
    if (!top) return paths;
    // Cuts off the resources folder and its slash, so that the results can be given to `read`:
    // with "/r" and "img" the length is 6 - 3 = 3, and "/r/img/a.png" becomes "img/a.png".
    const std::size_t root_length = top->native().size() - folder.size();
    std::error_code error;
    // An error while stepping ends the walk, and what was found so far is returned. A missing
    // folder gives an empty list.
    for (fs::recursive_directory_iterator it(*top, error), end; it != end; it.increment(error)) {
        if (it->is_regular_file(error)) paths.push_back(it->path().native().substr(root_length));
    }
    return paths;
}

bool DiskFiles::is_directory(Directory directory, std::string_view path) const {
    // The empty path asks about the folder itself.
    if (path.empty()) return is_folder(directory == Directory::documents ? documents_ : resources_);
    const auto folder = locate(directory, path);
    return folder && is_folder(*folder);
}

std::optional<std::string> DiskFiles::read(Directory directory, std::string_view path) const {
    // This folder's own answer, whatever a host that keeps more in memory answers.
    if (!DiskFiles::exists(directory, path)) return std::nullopt;
    std::ifstream stream(*locate(directory, path), std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so the position is the size, or -1 if opening failed.
    const std::streamsize size = stream.tellg();
    if (size < 0) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that has shrunk since then fails here rather than coming back padded with zeros. An
    // empty file reads as an empty string.
    if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool DiskFiles::write(std::string_view path, std::string_view bytes) {
    const auto file = locate(Directory::documents, path);
    if (!file || !make_folders(documents_)) return false;

    // The draft lies in the documents folder, where the clean-up looks for it. Its name is the
    // same for the whole process, so two writes must not overlap. A folder within `path` is not
    // made here: without it the rename fails.
    const fs::path draft = documents_ / (std::string(draft_prefix) + std::to_string(getpid()));
    if (!write_draft(draft, bytes) || calls_.rename(draft, *file) != 0) {
        const int error = errno;  // what failed, rather than the clearing up
        calls_.remove(draft);
        errno = error;
        return false;
    }
    // The rename is an entry in the folder, and may be lost in a power cut until the folder itself
    // is synced.
    sync_folder(file->parent_path());
    return true;
}

bool DiskFiles::remove(std::string_view path) {
    const auto file = locate(Directory::documents, path);
    if (!file || calls_.remove(*file) != 0) return false;
    sync_folder(file->parent_path());
    return true;
}

bool DiskFiles::make_directory(std::string_view path) {
    const auto folder = locate(Directory::documents, path);
    return folder && make_folders(*folder);
}

std::optional<fs::path> DiskFiles::locate(Directory directory, std::string_view path) const {
    // An absolute path would replace the folder when joined to it, so this check has to come
    // first.
    if (!is_plain_path(path)) return std::nullopt;
    return (directory == Directory::documents ? documents_ : resources_) / path;
}

bool DiskFiles::make_folders(const fs::path& folder) {
    if (is_folder(folder)) return true;
    fs::path so_far;
    for (const fs::path& name : folder) {
        so_far /= name;
        // Single failures are passed over, since another process may have made the folder in the
        // meantime. Whether the last folder exists in the end decides.
        if (!is_folder(so_far)) calls_.make_directory(so_far);
    }
    return is_folder(folder);
}

bool DiskFiles::write_draft(const fs::path& draft, std::string_view bytes) {
    const int file = uninterrupted([&] { return calls_.create(draft); });
    if (file < 0) return false;

    while (!bytes.empty()) {
        // A call may take only part of the bytes, so the rest is offered again. Stopping at 0
        // avoids an endless loop, and the bytes left over make the draft count as not stored.
        const ssize_t written = uninterrupted([&] { return calls_.write(file, bytes); });
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    const bool is_stored = bytes.empty() && uninterrupted([&] { return calls_.sync(file); }) == 0;
    // `close` stands first so that it runs even when storing failed; the other way round the
    // descriptor would leak.
    return calls_.close(file) == 0 && is_stored;
}

// The change is made by now, and some file systems cannot sync a folder: failing is no failure.
void DiskFiles::sync_folder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    uninterrupted([&] { return calls_.sync(descriptor); });
    close(descriptor);
}

void DiskFiles::remove_abandoned_drafts() {
    std::error_code error;
    for (fs::directory_iterator entry(documents_, error), end; !error && entry != end;
         entry.increment(error)) {
        if (is_abandoned_draft(entry->path().filename().native())) calls_.remove(entry->path());
    }
}

}  // namespace dovrana::sdl
