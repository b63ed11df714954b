/*
 * Passes each disk operation straight to its POSIX or C library call, so the result and `errno`
 * reach the caller unchanged.
 */
#include "platform/sdl/file_calls.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace dovrana::sdl {

int FileCalls::create(const std::filesystem::path& file) {
    // An existing file is emptied, but a symbolic link as the last part of the path is refused.
    // The umask narrows the mode 0666.
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
}

ssize_t FileCalls::write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int FileCalls::sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileCalls::close(int descriptor) {
    return ::close(descriptor);
}

int FileCalls::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileCalls::remove(const std::filesystem::path& file) {
    return ::unlink(file.c_str());
}

int FileCalls::make_directory(const std::filesystem::path& folder) {
    return ::mkdir(folder.c_str(), 0777);
}

}  // namespace dovrana::sdl
