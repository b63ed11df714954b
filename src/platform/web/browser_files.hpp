#pragma once

#include "platform/sdl/disk_files.hpp"

namespace dovrana::web {

/// The hosts' own files on the browser's file system, where the documents folder lies in the
/// browser's storage. Each change is handed to the storage at once, so that a tab closed right
/// after it keeps it.
class BrowserFiles : public sdl::DiskFiles {
public:
    using DiskFiles::DiskFiles;

    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) override;
    bool remove(std::string_view path) override;
    bool make_directory(std::string_view path) override;
};

}  // namespace dovrana::web
