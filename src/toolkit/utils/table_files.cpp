#include "toolkit/utils/table_files.hpp"

#include "engine/utf8.hpp"
#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace dovrana {

namespace {

/// Whether decoding what `saveTable` writes of the value gives it back as it is: every text as it
/// stands, every number of the same type, and no deeper than a table may be.
bool written_as_it_is(const nlohmann::json& value, int depth = 0) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::object:
            if (++depth > deepest_table) return false;
            for (const auto& [key, member] : value.items()) {
                if (!utf8::is_well_formed(key) || !written_as_it_is(member, depth)) return false;
            }
            return true;
        case Type::array:
            if (++depth > deepest_table) return false;
            return std::all_of(value.begin(), value.end(), [depth](const nlohmann::json& each) {
                return written_as_it_is(each, depth);
            });
        case Type::string: return utf8::is_well_formed(value.get_ref<const std::string&>());
        // The reader takes a whole number without a sign as unsigned, and writes no infinity.
        case Type::number_integer: return value.get<std::int64_t>() < 0;
        case Type::number_float: return std::isfinite(value.get<double>());
        case Type::binary:
        case Type::discarded: return false;
        case Type::null:
        case Type::boolean:
        case Type::number_unsigned: return true;
    }
    return false;
}

}  // namespace

struct TableFiles::Decoded {
    std::string text;
    std::optional<nlohmann::json> table;
};

bool TableFiles::fileExists(std::string_view name, Directory directory) const {
    if (name.empty()) throw std::invalid_argument("fileName is missing");
    return context_.platform().files.exists(directory, name);
}

bool TableFiles::saveTable(const nlohmann::json& table, std::string_view name) {
    // A text from outside may not be UTF-8, which must not stop the rest from being saved.
    std::string text = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!context_.platform().files.write(name, text)) return false;
    // The next read of the file finds what it would decode, unless the file held that text already.
    if (table.is_structured() && written_as_it_is(table)) {
        auto& last = decoded_[{Directory::documents, std::string(name)}];
        if (!last || last->text != text) {
            last = std::make_shared<const Decoded>(Decoded{std::move(text), table});
        }
    }
    return true;
}

std::optional<nlohmann::json> TableFiles::loadTable(std::string_view name,
                                                    Directory directory) const {
    const auto table = readTable(name, directory);
    return table ? std::optional(*table) : std::nullopt;
}

std::shared_ptr<const nlohmann::json> TableFiles::readTable(std::string_view name,
                                                            Directory directory) const {
    auto text = context_.platform().files.read(directory, name);
    if (!text) return nullptr;
    auto& last = decoded_[{directory, std::string(name)}];
    if (!last || last->text != *text) {
        auto table = decode_table(*text);
        last = std::make_shared<const Decoded>(Decoded{std::move(*text), std::move(table)});
    }
    // Shares the ownership of what was decoded, which a later read may replace.
    return last->table ? std::shared_ptr<const nlohmann::json>(last, &*last->table) : nullptr;
}

bool TableFiles::saveSession() {
    return saveTable(context_.session.to_json(), context_.tovaro_settings.session_data_file);
}

void TableFiles::loadSession() {
    const auto stored = loadTable(context_.tovaro_settings.session_data_file);
    context_.session = stored ? Session::from_json(*stored) : Session{};
    if (context_.session.first_run) return;
    context_.session.first_run = context_.now();
    saveSession();
}

}  // namespace dovrana
