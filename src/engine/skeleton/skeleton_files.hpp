#pragma once

#include "engine/costs.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dovrana {

class Files;
struct SkeletonData;

template <class Thing>
class ReadAhead;

/// Reads skeletons from the resources, each of them once, and on a thread of its own those that
/// are expected, if it has one.
class SkeletonFiles {
public:
    /// A skeleton file and its atlas, whose pages lie in its folder.
    using Name = std::pair<std::string, std::string>;

    /// With `thread`, reading files must be thread-safe.
    explicit SkeletonFiles(const Files& files, Costs* costs = nullptr, bool thread = false);
    ~SkeletonFiles();

    /// Throws an error that names a missing or broken file.
    std::shared_ptr<const SkeletonData> load(const std::string& skeleton_path,
                                             const std::string& atlas_path);

    bool is_loaded(const Name& name) const {
        const auto found = cache_.find(name);
        return found != cache_.end() && found->second;
    }

    /// Loads it if it can: false for a missing or broken file, which `load` throws for.
    bool try_load(const Name& name);

    /// Whether the thread is still reading it: loading it now would wait for the thread.
    bool is_coming(const Name& name) const;

    /// Names the skeletons that will soon be loaded, in place of those named before.
    void expect(const std::vector<Name>& names);

private:
    const Files& files_;
    Costs* costs_;
    std::map<Name, std::shared_ptr<const SkeletonData>> cache_;
    std::unique_ptr<ReadAhead<SkeletonData>> read_ahead_;  // null without a thread
};

}  // namespace dovrana
