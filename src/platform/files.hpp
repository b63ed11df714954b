#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana {

enum class Directory { documents, resources };

/// Whether a name from outside is safe to use for a file: not empty, "." or "..", not overlong, and
/// free of "/", "\", ":" and control characters.
bool is_plain_file_name(std::string_view name);

/// Whole files in the writable documents folder and the read-only resources. A path is plain file
/// names joined by "/"; any other path names nothing.
class Files {
public:
    virtual ~Files() = default;

    /// Whether there is a file of that name that can be read.
    virtual bool exists(Directory directory, std::string_view path) const = 0;

    /// An empty path asks about the directory itself.
    virtual bool is_directory(Directory directory, std::string_view path) const = 0;

    virtual std::optional<std::string> read(Directory directory, std::string_view path) const = 0;

    /// The paths of the bundled files below a folder, at any depth. It only serves to read ahead,
    /// so a host that cannot tell may leave it empty.
    virtual std::vector<std::string> list_resources(std::string_view) const { return {}; }

    /// Whether a resource that is listed is at hand, so that reading it waits for nothing: a host
    /// whose resources arrive while the game runs fetches a missing one there and then.
    virtual bool has_arrived(std::string_view) const { return true; }

    /// Replaces a document all at once. After a failure the old file is as it was.
    [[nodiscard]] virtual bool write(std::string_view path, std::string_view bytes) = 0;
    virtual bool remove(std::string_view path) = 0;

    /// True also when the folder was there already.
    virtual bool make_directory(std::string_view path) = 0;
};

}  // namespace dovrana
