#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace dovrana {

class Files;
struct SkeletonData;

/// Reads skeletons from the resources, each of them once.
class SkeletonFiles {
public:
    explicit SkeletonFiles(const Files& files) : files_(files) {}

    /// The atlas's pages lie in its folder. Throws an error that names a missing or broken file.
    std::shared_ptr<const SkeletonData> load(const std::string& skeleton_path,
                                             const std::string& atlas_path);

private:
    const Files& files_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> cache_;
};

}  // namespace dovrana
