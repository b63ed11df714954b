/*
 * Writes small tables as flat text and reads them back, with a cache of decoded files. `encode`
 * puts plain members first and then those of each sub-table, and `decode` splits at "~" and sorts
 * the pieces by whether they hold a ":". `Load` copies what `read` shares, and `read` decodes only
 * when a file's text has changed.
 */
#include "toolkit/load_save.hpp"

#include "platform/system.hpp"
#include "toolkit/strings.hpp"

namespace dovrana {
namespace {

struct ToText {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(double value) const { return format_number(value); }
    std::string operator()(const std::string& value) const { return value; }
};

// With the prefix "opts:", a member "sound" that is true becomes "opts:sound<=>true~".
void append(std::string& text, const std::string& prefix, const KeyValues::Members& members) {
    for (const auto& [key, value] : members) {
        text.append(prefix).append(std::visit(ToText{}, key)).append("<=>");
        text.append(std::visit(ToText{}, value)).append("~");
    }
}

// Types are not stored but inferred from the text, so a text key "12" comes back as the number 12.
KeyValues::Key to_key(std::string_view text) {
    if (const auto number = parse_number(text)) return *number;
    return std::string(text);
}

KeyValues::Value to_value(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = parse_number(text)) return *number;
    return std::string(text);
}

// Drops a piece without "<=>", such as an empty one. Of "a<=>b<=>c" only a and b are read, and a
// key that comes twice keeps its later value.
void read_entry(std::string_view entry, KeyValues::Members& members) {
    const auto parts = split_views(entry, "<=>");
    if (parts.size() >= 2) members[to_key(parts[0])] = to_value(parts[1]);
}

}  // namespace

std::optional<double> KeyValues::number(const Key& key) const {
    const auto found = values.find(key);
    const double* number = found == values.end() ? nullptr : std::get_if<double>(&found->second);
    return number ? std::optional(*number) : std::nullopt;
}

std::string KeyValues::encode() const {
    std::string text;
    append(text, "", values);
    for (const auto& [key, members] : tables)
        append(text, std::visit(ToText{}, key) + ":", members);
    return text;
}

KeyValues KeyValues::decode(std::string_view text) {
    KeyValues table;
    for (const std::string_view piece : split_views(text, "~")) {
        if (piece.find(':') == std::string_view::npos) {
            read_entry(piece, table.values);
        } else if (const auto parts = split_views(piece, ":"); parts.size() >= 2) {
            // The sub-table is created before its entry is read, so "x:junk" still leaves an empty
            // table "x".
            read_entry(parts[1], table.tables[to_key(parts[0])]);
        }
    }
    return table;
}

bool LoadSave::Save(const KeyValues& table, const std::string& name) {
    return platform_.files.write(name, table.encode());
}

std::optional<KeyValues> LoadSave::Load(const std::string& name, Directory directory) const {
    const auto table = read(name, directory);
    return table ? std::optional(*table) : std::nullopt;
}

std::shared_ptr<const KeyValues> LoadSave::read(const std::string& name,
                                                Directory directory) const {
    auto text = platform_.files.read(directory, name);
    if (!text) {
        platform_.system.print("No data to load yet.");
        return nullptr;
    }
    auto& last = decoded_[{directory, name}];
    // A changed text gets a new object rather than an edit in place, so tables handed out earlier
    // keep their contents.
    if (!last || last->text != *text) {
        // Must come before the text is moved away, as decoding reads from it.
        auto table = KeyValues::decode(*text);
        last = std::make_shared<const Decoded>(Decoded{std::move(*text), std::move(table)});
    }
    // Shares the ownership of what was decoded, which a later read may replace.
    return {last, &last->table};
}

}  // namespace dovrana
