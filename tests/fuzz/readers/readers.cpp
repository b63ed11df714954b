/*
 * Holds the table of readers and the two ways to feed them. An input is split at its separators,
 * its parts are placed in the sandbox as documents or server answers, and the reader's function
 * runs; the error lines gathered meanwhile become the faults of the outcome.
 */
#include "fuzz/readers/readers.hpp"

#include "fuzz/readers/bench.hpp"
#include "fuzz/readers/plays.hpp"

namespace dovrana::fuzz {
namespace {

constexpr Http::Id most_requests = 1000;

constexpr Inlet document(const char* name) {
    return {Inlet::Kind::document, name};
}

constexpr Inlet answer(const char* fragment) {
    return {Inlet::Kind::answer, fragment};
}

// Parts and inlets are matched by position. Parts beyond the last inlet are dropped, and inlets
// beyond the last part get nothing.
void place(Sandbox& sandbox, const Reader& reader, std::string_view input) {
    const auto parts = parts_of(input);
    for (std::size_t i = 0; i < std::min(parts.size(), reader.inlets.size()); ++i) {
        const auto& [kind, name] = reader.inlets[i];
        if (kind == Inlet::Kind::document) sandbox.files.documents[name] = parts[i];
        if (kind == Inlet::Kind::answer) sandbox.http.bodies.emplace_back(name, parts[i]);
    }
    // Added after the input's own answers, so for the image reader the list holds the input's
    // picture before this one.
    sandbox.http.bodies.emplace_back(".png", stand_in_picture);
}

}  // namespace

std::span<const Reader> readers() {
    // Static because callers keep the span, and references into it, after the call.
    static const std::vector<Reader> table{
        {"table", {document("table.json")}, play_table, probe_table},
        {"session", {document("session.dat")}, play_session, probe_session},
        {"coins", {document("coins.dat")}, play_coins, probe_coins},
        {"options", {document("options.data")}, play_options, probe_options},
        {"vacation", {document("last_vac.dat")}, play_vacation, probe_vacation},
        {"image", {answer(".png")}, play_image, probe_image},
        {"ad_settings",
         {answer("get_settings"), document("lib_ads_settings.json")},
         play_ad_settings,
         probe_ad_settings},
        {"ad_state",
         {document("lib_ads_data.json"), document("adid.json")},
         play_ad_state,
         probe_ad_state},
        {"house_creative",
         {answer("?o="), answer("?ref="), document("lat_ref.json")},
         play_house_creative,
         probe_house_creative},
        {"house_template",
         {answer("&tpl="), document("xpcache/tall")},
         play_house_template,
         probe_house_template},
        {"banner",
         {answer("crosspromo.php"), document("crosspromo.json"),
          document("crosspromo_version.json")},
         play_banner,
         probe_banner},
        {"carousel",
         {answer("list.php"), answer("version.php"), document("crossPromo.data"),
          document("crossPromoVersion.data"), document("crossPromoRemoteVersion.data")},
         play_carousel,
         probe_carousel},
        {"privacy", {answer("get_gdpr_config")}, play_privacy, probe_privacy},
    };
    return table;
}

// An empty input gives one empty part, so the first inlet is filled even then. A separator at the
// very end adds an empty part too.
std::vector<std::string> parts_of(std::string_view input) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t end = input.find(part_separator);
        parts.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos) return parts;
        input.remove_prefix(end + part_separator.size());
    }
}

Outcome feed(const Reader& reader, std::string_view input) {
    Sandbox sandbox(input.size());
    place(sandbox, reader, input);
    const bool used = reader.play(sandbox);
    sandbox.expect(sandbox.http.request_count() <= most_requests, "a flood of requests");
    return {used, std::move(sandbox.system.errors)};
}

Outcome feed_directly(Bench& bench, const Reader& reader, std::string_view input) {
    Sandbox& sandbox = bench.sandbox;
    // The reset must come before the parts are placed, since it restores the documents and clears
    // the answers.
    bench.reset();
    place(sandbox, reader, input);
    // The count goes on from input to input on a bench, so only the difference belongs to this
    // one.
    const Http::Id before = sandbox.http.request_count();
    const bool used = reader.probe(bench);
    sandbox.expect(sandbox.http.request_count() - before <= most_requests, "a flood of requests");
    // Leaves an empty list behind, as the sandbox lives on.
    return {used, std::exchange(sandbox.system.errors, {})};
}

}  // namespace dovrana::fuzz
