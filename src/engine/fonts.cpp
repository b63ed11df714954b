/*
 * Loads fonts by name from the resources and keeps them. A lookup first puts an empty entry in its
 * map, then fills it through `load_or_report`, which turns an exception into a printed line and a
 * null font. The null stays in the map, so a failed font is neither tried nor reported again.
 */
#include "engine/fonts.hpp"

#include "engine/pictures.hpp"
#include "platform/system.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

std::string in_folder(const std::string& file) {
    return "fonts/" + file;
}

nlohmann::json read_json(const Files& files, const std::string& name) {
    return nlohmann::json::parse(files.read(Directory::resources, in_folder(name)).value_or(""));
}

/// What `load` makes, or null and an error line.
template <class Load>
auto load_or_report(System& system, std::string_view name, Load load) {
    // Has to be a type that starts out null, such as `unique_ptr`, since a throw leaves it as it
    // is here.
    decltype(load()) font;
    std::string reason;
    try {
        font = load();
    } catch (const std::exception& error) {
        reason = std::string(": ") + error.what();
    }
    if (!font) system.print_error("cannot load the font " + std::string(name) + reason);
    return font;
}

}  // namespace

Fonts::Fonts(const Platform& platform, Pictures& pictures)
    : platform_(platform), pictures_(pictures) {}

// Defined here because the header only forward-declares the JSON type, which must be complete to
// be deleted.
Fonts::~Fonts() = default;

const nlohmann::json& Fonts::font_files() {
    if (!font_files_) {
        // The file is parsed before the assignment, so a throw leaves the pointer null and the
        // next font tries again.
        font_files_ = std::make_unique<nlohmann::json>(read_json(platform_.files, "fonts.json"));
    }
    return *font_files_;
}

Typeface* Fonts::typeface(std::string_view name) {
    const auto [entry, is_new] = typefaces_.try_emplace(std::string(name));
    if (is_new) {
        entry->second = load_or_report(platform_.system, name, [&] { return load_typeface(name); });
    }
    // A null system font is returned as it is, which ends the recursion after one step.
    return entry->second || name == system_font ? entry->second.get() : typeface(system_font);
}

const BitmapFont* Fonts::bitmap_font(const std::string& name) {
    const auto [entry, is_new] = bitmap_fonts_.try_emplace(name);
    if (is_new) {
        entry->second =
            load_or_report(platform_.system, name, [&] { return load_bitmap_font(name); });
    }
    return entry->second.get();
}

std::unique_ptr<Typeface> Fonts::load_typeface(std::string_view name) {
    // Throws for a name that the table lacks; `load_or_report` prints the reason.
    const std::string file = font_files().at(std::string(name));
    auto bytes = platform_.files.read(Directory::resources, in_folder(file));
    auto typeface = bytes ? platform_.codecs.open_typeface(std::move(*bytes)) : nullptr;
    if (!typeface) throw std::runtime_error(in_folder(file) + " is missing or broken");
    return typeface;
}

std::unique_ptr<BitmapFont> Fonts::load_bitmap_font(const std::string& name) const {
    const nlohmann::json table = read_json(platform_.files, name + ".json");
    const auto picture = pictures_.load(in_folder(name + ".png"));
    if (!picture) return nullptr;
    // Scales the table's lengths to fractions of the picture: in one 256 wide, a glyph at 64 with
    // width 32 spans 0.25 to 0.375.
    const auto to_uv =
        Transform::of({}, 0, {1 / picture->size().width, 1 / picture->size().height});

    auto font = std::make_unique<BitmapFont>();
    font->size = table.at("size");
    font->line_height = table.at("line_height");
    for (const auto& [code, row] : table.at("glyphs").items()) {
        // A row with fewer than seven numbers throws, and the whole font then counts as not
        // loaded. The key is the character's code in decimal, so "65" is the letter A.
        const auto [x, y, width, height, left, top, advance] = row.get<std::array<float, 7>>();
        font->glyphs[static_cast<char32_t>(std::stoul(code))] = {
            picture->region(to_uv(Rect::at({x, y}, {width, height}))),
            Rect::at({left, top}, {width, height}), advance};
    }
    return font;
}

}  // namespace dovrana
