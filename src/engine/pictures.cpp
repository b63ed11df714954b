#include "engine/pictures.hpp"

#include "platform/codecs.hpp"
#include "platform/system.hpp"

namespace dovrana {
namespace {

std::string hd_name(std::string path) {
    return path.insert(std::min(path.rfind('.'), path.size()), "-hd");
}

}  // namespace

std::shared_ptr<const Picture> Pictures::load(const std::string& path, Directory directory) {
    // A document may be replaced at any time, so it is read anew.
    const bool cacheable = directory == Directory::resources;
    if (const auto found = cache_.find(path); cacheable && found != cache_.end()) {
        found->second.last_use = ++uses_;
        return found->second.picture;
    }

    auto decoded = decode(path, directory);
    if (!decoded) return nullptr;
    auto picture = std::make_shared<const Picture>(std::move(*decoded));
    if (cacheable) {
        make_room(picture->bytes());
        cache_[path] = {picture, ++uses_};
    }
    return picture;
}

std::optional<DecodedImage> Pictures::decode(const std::string& path, Directory directory) const {
    const bool hd = prefer_hd_ && platform_.files.exists(directory, hd_name(path));
    const std::string file = hd ? hd_name(path) : path;
    const auto bytes = platform_.files.read(directory, file);
    auto bitmap = bytes ? platform_.codecs.decode_image(*bytes) : std::nullopt;
    if (bitmap && !bitmap->empty()) return DecodedImage{std::move(*bitmap), hd ? 2.0f : 1.0f};

    const std::string line = "cannot load the image " + file;
    if (directory == Directory::resources) {
        platform_.system.print_error(line);
    } else {
        platform_.system.print(line);  // a bad download is no fault of the game
    }
    return std::nullopt;
}

std::size_t Pictures::bytes() const {
    std::size_t total = 0;
    for (const auto& [path, entry] : cache_) total += entry.picture->bytes();
    return total;
}

void Pictures::make_room(std::size_t needed) {
    while (bytes() + needed > budget) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            const auto& [picture, last_use] = it->second;
            if (picture.use_count() > 1 || picture->in_use()) continue;
            if (oldest == cache_.end() || last_use < oldest->second.last_use) oldest = it;
        }
        if (oldest == cache_.end()) return;
        cache_.erase(oldest);
    }
}

}  // namespace dovrana
