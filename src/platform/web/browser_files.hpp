#pragma once

#include "platform/desktop/disk_files.hpp"

namespace dovrana::web {

/// The desktop's files on the browser's file system, where the documents folder lies in the
/// browser's storage. Each change is handed to the storage at once, so that a tab closed right
/// after it keeps it.
class BrowserFiles : public desktop::DiskFiles {
public:
    using DiskFiles::DiskFiles;

    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) override;
    bool remove(std::string_view path) override;
    bool make_directory(std::string_view path) override;
};

}  // namespace dovrana::web
