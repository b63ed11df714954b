#pragma once

#include "platform/platform.hpp"

namespace dovrana {

/// A desktop has none of the native components, and its stand-ins pretend nothing: no report is
/// sent.
Plugins stand_in_plugins();

}  // namespace dovrana
