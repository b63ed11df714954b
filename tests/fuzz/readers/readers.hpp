#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana::fuzz {

class Bench;
class Sandbox;

/// Between the parts of an input. A part that is left off is a missing file or a silent server. An
/// answer may start with a status line (see `status_of`).
inline constexpr std::string_view part_separator = "\n---\n";

/// Where a part of an input goes.
struct Inlet {
    enum class Kind { document, answer };

    Kind kind;
    const char* name;  // the file's, or a fragment of the address
};

/// Code that takes in data from outside.
struct Reader {
    std::string_view name;  // also of its folder in "inputs"
    std::vector<Inlet> inlets;

    /// Does with the data all that the game would. True when it was found good and put to use.
    bool (*play)(Sandbox&);

    /// Only the reader, on a game that started before: quick enough to fuzz. True as for `play`.
    bool (*probe)(Bench&);
};

struct Outcome {
    bool used = false;
    std::vector<std::string> faults;  // error lines, escaped exceptions and broken promises
};

std::span<const Reader> readers();

/// One more than there are separators.
std::vector<std::string> parts_of(std::string_view input);

/// On a game of its own.
Outcome feed(const Reader& reader, std::string_view input);

/// To the reader's probe, after the bench is reset.
Outcome feed_directly(Bench& bench, const Reader& reader, std::string_view input);

}  // namespace dovrana::fuzz
