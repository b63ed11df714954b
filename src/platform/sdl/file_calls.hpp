#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace dovrana::sdl {

/// The system calls that change the disk, so that tests can make any of them fail.
/// Like those, each answers -1 and sets `errno` when it does.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    /// Opens a new, empty file for writing.
    virtual int create(const std::filesystem::path& file);
    virtual ssize_t write(int descriptor, std::string_view bytes);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int remove(const std::filesystem::path& file);
    virtual int make_directory(const std::filesystem::path& folder);
};

}  // namespace dovrana::sdl
