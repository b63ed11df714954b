#pragma once

#include "platform/files.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dovrana {

class Context;

/// Files that hold one JSON object or array.
class TableFiles {
public:
    explicit TableFiles(Context& context) : context_(context) {}

    /// Throws for an empty name.
    bool fileExists(std::string_view name, Directory directory = Directory::documents) const;

    /// After false the old file is as it was.
    bool saveTable(const nlohmann::json& table, std::string_view name);

    /// Nothing for a file that is missing or holds no table. Its members may be anything.
    std::optional<nlohmann::json> loadTable(std::string_view name,
                                            Directory directory = Directory::documents) const;

    /// As `loadTable`, without a copy: the table stays as it was read, whatever becomes of the
    /// file.
    std::shared_ptr<const nlohmann::json> readTable(
        std::string_view name, Directory directory = Directory::documents) const;

    /// A failure loses nothing yet: the next save writes the whole record again.
    bool saveSession();

    /// Reads the session record, or creates it, and stamps the first run.
    void loadSession();

private:
    struct Decoded;

    Context& context_;
    // The last text read of each file and what it holds. A file is read far more often than it
    // changes; it is still read each time, so that a change from anywhere is seen.
    mutable std::map<std::pair<Directory, std::string>, std::shared_ptr<const Decoded>> decoded_;
};

}  // namespace dovrana
