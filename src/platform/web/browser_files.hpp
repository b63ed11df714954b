#pragma once

#include "platform/sdl/disk_files.hpp"

namespace dovrana::web {

/// The hosts' own files on the browser's file system, where the documents folder lies in the
/// browser's storage. Each change is handed to the storage at once, so that a tab closed right
/// after it keeps it.
///
/// The resources are the site's: the page lists them all, fetches those the menu needs before the
/// game starts and the rest afterwards. One that is read before it has arrived is fetched there
/// and then, so that every listed resource reads the same whenever it is read.
class BrowserFiles : public sdl::DiskFiles {
public:
    using DiskFiles::DiskFiles;

    bool exists(Directory directory, std::string_view path) const override;
    bool is_directory(Directory directory, std::string_view path) const override;
    std::optional<std::string> read(Directory directory, std::string_view path) const override;
    std::vector<std::string> list_resources(std::string_view folder) const override;

    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) override;
    bool remove(std::string_view path) override;
    bool make_directory(std::string_view path) override;
};

}  // namespace dovrana::web
