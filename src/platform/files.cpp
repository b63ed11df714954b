#include "platform/files.hpp"

#include <algorithm>

namespace dovrana {

bool is_plain_file_name(std::string_view name) {
    constexpr std::size_t longest = 200;  // leaves room for the suffix of a temporary name
    const auto is_forbidden = [](unsigned char c) {
        return c < ' ' || c == 0x7f || c == '/' || c == '\\' || c == ':';
    };
    return !name.empty() && name.size() <= longest && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), is_forbidden);
}

}  // namespace dovrana
