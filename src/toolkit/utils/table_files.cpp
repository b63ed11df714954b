#include "toolkit/utils/table_files.hpp"

#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {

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
    return context_.platform().files.write(
        name, table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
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
