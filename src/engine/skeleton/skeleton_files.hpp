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

/// Reads skeletons from the resources, each of them once, and those that are expected ahead: on a
/// thread of its own if it has one, else a step at a time in the frames' spare time.
class SkeletonFiles {
public:
    /// A skeleton file and its atlas, whose pages lie in its folder.
    using Name = std::pair<std::string, std::string>;

    class Reading;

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

    /// Takes a step toward loading it, a millisecond or two: true once it is loaded, or found
    /// missing or broken, which `load` then throws for. A skeleton that is being read ahead is
    /// waited for.
    bool advance(const Name& name);

    /// Whether the thread is still reading it, or its files are still being fetched: loading it
    /// now would wait for them.
    bool is_coming(const Name& name) const;

    /// Names the skeletons that will soon be loaded, in place of those named before.
    void expect(const std::vector<Name>& names);

    /// Without a thread, takes a step toward the first skeleton expected that is neither loaded
    /// nor coming.
    void read_on();

private:
    const Files& files_;
    Costs* costs_;
    std::map<Name, std::shared_ptr<const SkeletonData>> cache_;
    std::unique_ptr<ReadAhead<SkeletonData>> read_ahead_;  // null without a thread
    std::unique_ptr<Reading> reading_;                     // of the skeleton being advanced
    std::vector<Name> expected_;                           // without a thread, those not read yet
};

}  // namespace dovrana
