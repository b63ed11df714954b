#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace dovrana {

class Node;

using PropertyValue = std::variant<double, bool, std::string>;

/// Sets a property that is named in data, which need not be trusted.
///
///     numbers   "x", "y", "xScale", "yScale", "rotation"; "alpha", "anchorX" and "anchorY", which
///               are held between 0 and 1; of a leaf also "width" and "height", at least 0
///     flags     "isVisible", "isHitTestable"
///     text      of a leaf, "blendMode": "normal", "add", "multiply" or "screen"
///
/// False, with nothing changed, for any other name, for a value of the wrong type, and for a number
/// that is not finite or lies beyond a million either way.
bool set_display_property(Node& node, std::string_view name, const PropertyValue& value);

}  // namespace dovrana
