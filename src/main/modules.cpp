#include "main/modules.hpp"

namespace dovrana {

Modules standard_modules() {
    return {};
}

}  // namespace dovrana
