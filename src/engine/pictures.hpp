#pragma once

#include "engine/costs.hpp"
#include "engine/picture.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace dovrana {

template <class Thing>
class ReadAhead;

/// Loads image files, choosing "name-hd.png" over "name.png" on a dense screen. Bundled ones are
/// cached, and those neither in use nor expected are let go, oldest first, to keep under a budget,
/// which the pixels read ahead on spare threads count against too.
class Pictures {
public:
    Pictures(const Platform& platform, bool prefer_hd, Costs* costs = nullptr);
    ~Pictures();

    std::size_t budget = std::size_t{32} << 20;  // bytes

    // Both answer a missing or broken file with an error line and nothing.
    std::shared_ptr<const Picture> load(const std::string& path,
                                        Directory directory = Directory::resources);
    std::optional<DecodedImage> decode(const std::string& path, Directory directory) const;

    /// Names the pictures that will soon be loaded, by the beginnings of their paths, which lie
    /// below "images/", in place of those named before: those in the cache are kept there beyond
    /// the budget. A path is left out when the longest of the beginnings that it has is one of
    /// `except`.
    void expect(const std::vector<std::string>& prefixes,
                const std::vector<std::string>& except = {});

    /// Lets go at once of the cached pictures whose paths have one of these beginnings, unless they
    /// are in use: the game knows that they will not be shown for a while.
    void let_go(const std::vector<std::string>& prefixes);

    /// Reads these bundled pictures ahead, on spare threads or by the platform, the most urgent
    /// first and in place of those named before, unless they are loaded already. Their pixels are
    /// held until they are loaded, so only what is about to be shown is named.
    void read_ahead(std::vector<std::string> paths);

    /// The bundled pictures that `expect` would name and that are not loaded yet, when reading
    /// ahead; none without.
    std::vector<std::string> not_loaded(const std::vector<std::string>& prefixes,
                                        const std::vector<std::string>& except = {}) const;

    /// Whether a bundled picture is being read ahead, and not loaded yet.
    bool is_coming(const std::string& path) const;

    /// A bundled picture's pixels, to be changed: those of the picture loaded, or read ahead, if
    /// they have not gone to the graphics device yet.
    std::optional<DecodedImage> pixels(const std::string& path);

    std::size_t bytes() const;

    /// Lets go at once of the cached pictures that are neither in use nor expected, whatever the
    /// budget. As a scene comes, the pictures that it reads count against the budget, and those of
    /// the scene that it replaces would otherwise be let go only as they arrive, held beside them.
    void let_go_unexpected();

    /// Lets go of what the budget has no room for, as `load` does. Called when the frame's dead
    /// nodes have gone, since pictures that a left scene held are no longer in use then.
    void trim() { make_room(0); }

private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        std::uint64_t last_use = 0;
        bool expected = false;
    };

    static bool is_in_use(const Entry& entry);
    /// Lets go of the cached pictures, not in use, that this names.
    void drop_if(const std::function<bool(const std::string&, const Entry&)>& unwanted);
    std::vector<std::string> bundled_with(const std::vector<std::string>& prefixes,
                                          const std::vector<std::string>& except) const;
    std::string file_for(const std::string& path, Directory directory) const;
    std::optional<DecodedImage> read(const std::string& path, Directory directory) const;
    /// As `file_for` a bundled picture, from the list of the resources.
    std::string bundled_file(const std::string& path) const;
    /// A bundled picture that was read ahead, on threads or by the platform; null if none was.
    std::shared_ptr<const Picture> read_before(const std::string& path);
    void make_room(std::size_t needed);

    const Platform& platform_;
    bool prefer_hd_;
    Costs* costs_;
    std::map<std::string, Entry> cache_;
    std::set<std::string> expected_;  // as `expect` was last told, loaded or not
    std::uint64_t uses_ = 0;
    std::vector<std::string> bundled_;  // empty without reading ahead
    std::set<std::string> bundled_hd_;  // the "-hd" files among them, if they are preferred
    std::unique_ptr<ReadAhead<Picture>> read_ahead_;  // null without spare threads
};

}  // namespace dovrana
