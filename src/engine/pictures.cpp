/*
 * Turns paths into shared pictures, looking first in the cache, then among what was read ahead,
 * and last in the files on the calling thread. Reading ahead is done by spare threads or else by
 * the platform, and an empty `bundled_` means that there is neither. The game's forecasts mark
 * cache entries as expected, which shields them from the budget but not from `let_go`. An entry
 * that is in use is kept by every way of letting go. Cache and forecasts go by the plain path, and
 * the "-hd" name is chosen only where a file is reached.
 */
#include "engine/pictures.hpp"

#include "engine/read_ahead.hpp"
#include "platform/codecs.hpp"
#include "platform/image_read_ahead.hpp"
#include "platform/renderer.hpp"
#include "platform/system.hpp"

namespace dovrana {
namespace {

std::string hd_name(std::string path) {
    // "a.png" becomes "a-hd.png". Without a dot `rfind` gives the largest number, which `min`
    // turns into the end of the path.
    return path.insert(std::min(path.rfind('.'), path.size()), "-hd");
}

/// The pixels of `file`, read for `path`: an "-hd" file has two pixels to a unit.
DecodedImage decoded(Bitmap bitmap, const std::string& path, const std::string& file) {
    return {std::move(bitmap), file == path ? 1.0f : 2.0f};
}

std::shared_ptr<const Picture> to_picture(std::optional<DecodedImage> image) {
    return image ? std::make_shared<const Picture>(std::move(*image)) : nullptr;
}

}  // namespace

Pictures::Pictures(const Platform& platform, bool prefer_hd, Costs* costs)
    : platform_(platform), prefer_hd_(prefer_hd), costs_(costs) {
    // Leaves `bundled_` empty, which turns `expect`, `read_ahead`, `not_loaded` and `is_coming`
    // into calls without effect or result.
    if (platform.spare_threads <= 0 && !platform.image_read_ahead) return;
    bundled_ = platform.files.list_resources("images");
    // Has to run before the erase below, which strips the "-hd" names from the list.
    for (const std::string& path : bundled_) {
        if (prefer_hd && path.ends_with("-hd.png")) bundled_hd_.insert(path);
    }
    std::erase_if(bundled_, [](const std::string& path) {
        return !path.ends_with(".png") || path.ends_with("-hd.png");
    });
    if (platform.spare_threads <= 0) return;
    // The function runs on spare threads, so it may use only what stays unchanged after
    // construction. It reports no failure: the picture comes out null, and `load` tries the file
    // again and prints the line.
    read_ahead_ = std::make_unique<ReadAhead<Picture>>(
        platform.spare_threads,
        [this](const std::string& path) { return to_picture(read(path, Directory::resources)); });
}

// Defined here because `ReadAhead` is an incomplete type in the header, where the `unique_ptr`
// could not delete it.
Pictures::~Pictures() = default;

std::shared_ptr<const Picture> Pictures::load(const std::string& path, Directory directory) {
    // A document may be replaced at any time, so it is read anew.
    const bool cacheable = directory == Directory::resources;
    // The counter serves as a clock for `make_room`: a larger `last_use` is a more recent one.
    if (const auto found = cache_.find(path); cacheable && found != cache_.end()) {
        found->second.last_use = ++uses_;
        return found->second.picture;
    }

    const Costs::Span span(costs_, Cost::pictures);
    auto picture = cacheable ? read_before(path) : nullptr;
    if (!picture) picture = to_picture(decode(path, directory));
    // A failure is not cached, so a missing file is tried and reported again at each load.
    if (picture && cacheable) {
        // Room is made before the picture enters the cache, so it cannot itself be chosen to go.
        // It is cached even if not enough room was found.
        make_room(picture->bytes());
        cache_[path] = {picture, ++uses_, expected_.contains(path)};
    }
    return picture;
}

std::vector<std::string> Pictures::bundled_with(const std::vector<std::string>& prefixes,
                                                const std::vector<std::string>& except) const {
    const auto longest_beginning = [](const std::string& path,
                                      const std::vector<std::string>& beginnings) {
        std::size_t longest = 0;
        for (const std::string& beginning : beginnings) {
            if (path.starts_with(beginning)) longest = std::max(longest, beginning.size());
        }
        return longest;
    };
    std::vector<std::string> paths;
    // The paths come in the order of the prefixes, and one that has two of them comes twice.
    for (const std::string& prefix : prefixes) {
        for (const std::string& path : bundled_) {
            if (!path.starts_with(prefix)) continue;
            // The longer beginning wins, and a tie keeps the path. With the prefix "ui/" and the
            // exception "ui/old/", "ui/old/a.png" is left out, 7 against 3. Naming "ui/old/a" as a
            // prefix too brings it back, 8 against 7.
            if (longest_beginning(path, except) > longest_beginning(path, prefixes)) continue;
            paths.push_back(path);
        }
    }
    return paths;
}

void Pictures::expect(const std::vector<std::string>& prefixes,
                      const std::vector<std::string>& except) {
    if (bundled_.empty()) return;
    const auto paths = bundled_with(prefixes, except);
    expected_ = {paths.begin(), paths.end()};
    // Entries already cached are marked anew here; later ones get their mark from `expected_` in
    // `load`.
    for (auto& [path, entry] : cache_) entry.expected = expected_.contains(path);
    make_room(0);
}

void Pictures::let_go(const std::vector<std::string>& prefixes) {
    // Does not look at `expected`, so a picture named by both calls goes.
    drop_if([&](const std::string& path, const Entry&) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const std::string& prefix) { return path.starts_with(prefix); });
    });
}

void Pictures::let_go_unexpected() {
    drop_if([](const std::string&, const Entry& entry) { return !entry.expected; });
}

void Pictures::drop_if(const std::function<bool(const std::string&, const Entry&)>& unwanted) {
    for (auto entry = cache_.begin(); entry != cache_.end();) {
        // Skipping what is in use also means that the cache holds the last reference below, so
        // moving the picture away really hands over its pixels.
        if (is_in_use(entry->second) || !unwanted(entry->first, entry->second)) {
            ++entry;
            continue;
        }
        // Pixels that never went to the graphics device are freed on a spare thread. What did go
        // there is given back by the frame's thread alone.
        const Texture& texture = *entry->second.picture->whole().texture;
        if (read_ahead_ && !texture.resident) read_ahead_->let_go(std::move(entry->second.picture));
        entry = cache_.erase(entry);
    }
}

void Pictures::read_ahead(std::vector<std::string> paths) {
    if (bundled_.empty()) return;
    // A path may have more than one of the beginnings that named it.
    std::set<std::string> named;
    // Of a repeated path the first stays, which keeps the order of urgency.
    std::erase_if(paths, [&](const std::string& path) {
        return cache_.contains(path) || !named.insert(path).second;
    });
    // An empty list is passed on too, since it takes the place of the earlier wishes.
    if (read_ahead_) return read_ahead_->wish_for(paths);
    // The platform is given the names of files, while the threads get plain paths, as `read`
    // chooses the file itself. The pointer below is not null: a list that is not empty without
    // `read_ahead_` means that the constructor found the platform's reader.
    for (std::string& path : paths) path = bundled_file(path);
    platform_.image_read_ahead->wish_for(paths);
}

std::vector<std::string> Pictures::not_loaded(const std::vector<std::string>& prefixes,
                                              const std::vector<std::string>& except) const {
    auto paths = bundled_with(prefixes, except);
    // Pictures still being read ahead count as not loaded.
    std::erase_if(paths, [this](const std::string& path) { return cache_.contains(path); });
    return paths;
}

bool Pictures::is_coming(const std::string& path) const {
    if (bundled_.empty() || cache_.contains(path)) return false;
    if (read_ahead_) return read_ahead_->is_coming(path);
    return platform_.image_read_ahead->is_coming(bundled_file(path));
}

std::optional<DecodedImage> Pictures::pixels(const std::string& path) {
    const auto picture = load(path);
    if (!picture) return std::nullopt;               // reported
    const Costs::Span span(costs_, Cost::pictures);  // the copy, or the file decoded again
    // The source may hold something other than a bitmap, or an empty one; then the file is decoded
    // again.
    const Bitmap* bitmap = std::get_if<Bitmap>(&picture->whole().texture->source);
    if (!bitmap || bitmap->empty()) return decode(path, Directory::resources);
    // The bitmap is copied, so changes do not reach the cached picture. The density is worked out
    // backwards: 200 pixels over 100 units give 2.
    return DecodedImage{*bitmap, static_cast<float>(bitmap->width) / picture->size().width};
}

std::string Pictures::bundled_file(const std::string& path) const {
    // `bundled_hd_` is empty unless "-hd" files are preferred, so the plain path comes back then.
    return bundled_hd_.contains(hd_name(path)) ? hd_name(path) : path;
}

std::shared_ptr<const Picture> Pictures::read_before(const std::string& path) {
    if (read_ahead_) return read_ahead_->take(path);
    if (!platform_.image_read_ahead) return nullptr;
    const std::string file = bundled_file(path);
    auto bitmap = platform_.image_read_ahead->take(file);
    if (!bitmap || bitmap->empty()) return nullptr;
    // The file's name goes along because the density follows from it.
    auto picture = to_picture(decoded(std::move(*bitmap), path, file));
    // The largest pictures' pixels would make the memory's peak, waiting for their first frame
    // beside those that are read ahead meanwhile. Smaller ones keep theirs until drawn, for those
    // that are asked for their pixels, as a mask is.
    constexpr std::size_t upload_at_once_bytes = std::size_t{3} << 20;
    if (picture && picture->bytes() >= upload_at_once_bytes) {
        platform_.renderer.upload(*picture->whole().texture);
    }
    return picture;
}

std::string Pictures::file_for(const std::string& path, Directory directory) const {
    // Asks the files themselves, so it serves documents and works without the list of resources.
    return prefer_hd_ && platform_.files.exists(directory, hd_name(path)) ? hd_name(path) : path;
}

/// Touches nothing that changes, so any thread may call it.
std::optional<DecodedImage> Pictures::read(const std::string& path, Directory directory) const {
    const std::string file = file_for(path, directory);
    const auto bytes = platform_.files.read(directory, file);
    auto bitmap = bytes ? platform_.codecs.decode_image(*bytes) : std::nullopt;
    if (!bitmap || bitmap->empty()) return std::nullopt;
    return decoded(std::move(*bitmap), path, file);
}

std::optional<DecodedImage> Pictures::decode(const std::string& path, Directory directory) const {
    // Passes by the cache and what was read ahead. The message is printed here and not in `read`,
    // which spare threads call as well.
    if (auto image = read(path, directory)) return image;
    const std::string line = "cannot load the image " + file_for(path, directory);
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

bool Pictures::is_in_use(const Entry& entry) {
    // The cache accounts for one reference. More than that means that someone holds the picture,
    // and `in_use` finds those who hold just a region with its texture.
    return entry.picture.use_count() > 1 || entry.picture->in_use();
}

void Pictures::make_room(std::size_t needed) {
    // Pixels read ahead are held as surely as those cached, and come to the cache as they are
    // loaded.
    if (read_ahead_) {
        needed += read_ahead_->held([](const Picture& picture) { return picture.bytes(); });
    }
    // With a budget of 32 MiB, 28 cached and 8 needed, entries go until at most 24 are left.
    while (bytes() + needed > budget) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->second.expected || is_in_use(it->second)) continue;
            if (oldest == cache_.end() || it->second.last_use < oldest->second.last_use)
                oldest = it;
        }
        // All that is left is expected or in use, so the cache stays over the budget rather than
        // fail the load.
        if (oldest == cache_.end()) return;
        cache_.erase(oldest);
    }
}

}  // namespace dovrana
