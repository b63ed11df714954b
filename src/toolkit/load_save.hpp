#pragma once

#include "platform/files.hpp"
#include "platform/platform.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace dovrana {

/// A small table, one level of sub-tables at most. No text in it may hold ":", "<=>" or "~".
struct KeyValues {
    using Key = std::variant<double, std::string>;
    using Value = std::variant<bool, double, std::string>;
    using Members = std::map<Key, Value>;

    Members values;
    std::map<Key, Members> tables;

    bool operator==(const KeyValues&) const = default;

    /// Nothing when the member is missing or no number.
    std::optional<double> number(const Key& key) const;

    /// "key<=>value~" for each member, and "key:sub-key<=>value~" for each of a sub-table.
    std::string encode() const;

    /// Never fails: a piece that is no entry is read as far as it goes.
    static KeyValues decode(std::string_view text);
};

/// Files in the key-value format.
class LoadSave {
public:
    explicit LoadSave(const Platform& platform) : platform_(platform) {}

    /// After false the old file is as it was.
    bool Save(const KeyValues& table, const std::string& name = "data.txt");
    std::optional<KeyValues> Load(const std::string& name = "data.txt",
                                  Directory directory = Directory::documents) const;

    /// As `Load`, without a copy. The same table stands for the same text of the file.
    std::shared_ptr<const KeyValues> read(const std::string& name, Directory directory) const;

private:
    struct Decoded {
        std::string text;
        KeyValues table;
    };

    const Platform& platform_;
    // The last text read of each file and what it holds. A file is read far more often than it
    // changes; it is still read each time, so that a change from anywhere is seen.
    mutable std::map<std::pair<Directory, std::string>, std::shared_ptr<const Decoded>> decoded_;
};

}  // namespace dovrana
