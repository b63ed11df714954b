#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana {

/// Hosts, addresses, ids and keys: what differs between installations of one build.
/// Values are named by dotted paths, such as "hosts.web".
class Deployment {
public:
    Deployment();

    /// Lays a JSON document over the values so far, key by key. Throws `std::runtime_error`, with a
    /// one-line message, when it is no JSON object or gives a known key a value of another kind.
    void merge(std::string_view document);

    /// Empty where there is no such text.
    std::string text(std::string_view path) const;
    std::vector<std::string> texts(std::string_view path) const;
    std::optional<int> number(std::string_view path) const;

private:
    std::shared_ptr<const nlohmann::json> values_;
};

}  // namespace dovrana
