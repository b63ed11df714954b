#pragma once

#include "engine/node.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace dovrana {

class Context;

/// Small helpers for colours, tables, texts and times.
class Helpers {
public:
    explicit Helpers(Context& context) : context_(context) {}

    /// The text of `show_loading`. While it is there the back key does nothing.
    Handle<Node> loading_img;

    /// Prints a value or a table, in debug builds only.
    void print_r(const nlohmann::json& value, const std::string& label = "") const;

private:
    Context& context_;
};

}  // namespace dovrana
