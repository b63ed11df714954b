/*
 * Picks one part of an input, parses it, changes a single place in the tree and puts the parts
 * together again. Mutator draws its choices from one generator seeded by the caller: it gathers
 * pointers to all nodes, then replaces a node, rewrites a string's bytes or edits a member of an
 * array or object.
 */
#include "fuzz/fuzzer/json_mutator.hpp"

#include "fuzz/readers/readers.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

#include <random>

namespace dovrana::fuzz {
namespace {

using nlohmann::json;

const json& awkward_values() {
    static const json values = json::parse(R"([
        null, true, false, [], {}, [[]], {"": {}}, 0, 1, -1, 2, 3, 0.5, -0.0, 1e-7, 1e-40, 5e-324,
        1000, 1e9, 2147483647, 2147483648, -2147483649, 1800000000, 9223372036854775807,
        -9223372036854775808, 18446744073709551615, 1e19, 3e38, -3e38, 1e39, 1.7e308, -1.7e308,
        "", " ", "0", "-1", "1e-9", "1e308", "-1e308", "1e999", "nan", "inf", "0x10", "true",
        ".", "..", "/", "a/", "\u0000", "\n", "%s%n", "\ud83d\ude00", "~", ":", "<=>",
        "../session.dat", "session.dat", "a.png", "-hd.png", "file:///etc/passwd"])");
    return values;
}

void collect(json& value, std::vector<json*>& all) {
    // The value itself goes in first, so the list is never empty. The pointers hold only until the
    // tree is edited, which is why a change makes a single edit.
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (json& child : value) collect(child, all);
}

std::string mutated(std::string text) {
    const std::size_t size = text.size();
    // The bytes are changed in place, so the text needs room to grow first: 10 bytes get 52, an
    // empty text gets 32. The second resize cuts it to the size that came back.
    text.resize(2 * size + 32);
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
    return text;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // The list must not be empty, as below(0) would divide by zero.
    template <class List>
    auto& one_of(List& list) {
        return list[below(list.size())];
    }

    void change(json& document) {
        std::vector<json*> all;
        collect(document, all);
        json& target = *one_of(all);
        // Either may hold the other, or be the whole document, so nothing is copied until a value
        // is put to use: a json copies what it is given before it changes, an array what it is to
        // insert, and an object keeps its members where they are when one is added.
        const json& other = *one_of(all);

        const bool has_members = target.is_structured() && !target.empty();
        if (has_members && below(4) > 0) return change_members(target, other);
        if (target.is_string() && below(2) > 0) {
            target = mutated(target);
        } else {
            target = below(4) > 0 ? one_of(awkward_values()) : other;
        }
    }

private:
    std::size_t below(std::size_t count) { return random_() % count; }

    template <class Table>
    auto member_of(Table& table) {
        return std::next(table.begin(), static_cast<std::ptrdiff_t>(below(table.size())));
    }

    void change_members(json& table, const json& other) {
        const auto chosen = member_of(table);
        if (below(3) == 0) {
            table.erase(chosen);
        } else if (table.is_array()) {
            // The copies go in before the chosen element: [1, 2] with the 2 chosen ends with two
            // 2s, or one time in eight with twenty-one.
            table.insert(chosen, below(8) == 0 ? 20 : 1, *chosen);
        } else if (other.is_object() && !other.empty()) {
            const auto borrowed = member_of(other);
            table[borrowed.key()] = *borrowed;
        } else {
            table[mutated(chosen.key())] = *chosen;
        }
    }

    std::mt19937 random_;
};

}  // namespace

std::optional<std::string> mutate_json(std::string_view input, unsigned seed) {
    Mutator mutator(seed);
    auto parts = parts_of(input);
    std::string& part = mutator.one_of(parts);
    auto document = decode_table(part);
    if (!document) return std::nullopt;
    mutator.change(*document);
    // Changed bytes can leave invalid UTF-8 in a string or key, on which dump throws by default.
    part = document->dump(-1, ' ', false, json::error_handler_t::replace);

    std::string joined;
    for (const std::string& each : parts) joined.append(part_separator).append(each);
    return joined.substr(part_separator.size());
}

}  // namespace dovrana::fuzz
