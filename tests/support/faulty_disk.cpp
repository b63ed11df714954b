/*
 * Passes file calls on to the real disk unless a fault is due. Each operation asks `refuses`
 * first, or right after the real call in `close`, so one countdown runs across all kinds of call.
 */
#include "support/faulty_disk.hpp"

#include <cerrno>

namespace dovrana {
namespace {

int fail_with(int error) {
    errno = error;
    return -1;
}

}  // namespace

bool FaultyDisk::refuses() {
    // An unset countdown compares as not greater than 0, and one that has reached 0 stays there,
    // so a single call fails: with 2, the second.
    const bool is_due = calls_to_failure_ > 0 && --*calls_to_failure_ == 0;
    if (is_due || is_read_only_) errno = is_due ? EIO : EROFS;
    return is_due || is_read_only_;
}

int FaultyDisk::create(const std::filesystem::path& file) {
    return refuses() ? -1 : FileCalls::create(file);
}

ssize_t FaultyDisk::write(int descriptor, std::string_view bytes) {
    if (refuses()) return -1;
    if (stutters_) {
        // Flips before the test, so the first write is interrupted and the second goes through.
        was_interrupted_ = !was_interrupted_;
        if (was_interrupted_) return fail_with(EINTR);
        bytes = bytes.substr(0, 3);
    }
    if (room_) {
        if (*room_ == 0) return fail_with(ENOSPC);
        // With 5 bytes left, a write of 8 is cut to 5, and the next one finds the disk full.
        bytes = bytes.substr(0, *room_);
        *room_ -= bytes.size();
    }
    return FileCalls::write(descriptor, bytes);
}

int FaultyDisk::sync(int descriptor) {
    return refuses() ? -1 : FileCalls::sync(descriptor);
}

int FaultyDisk::close(int descriptor) {
    const int result = FileCalls::close(descriptor);  // a close that fails still closes
    return refuses() ? -1 : result;
}

int FaultyDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return refuses() ? -1 : FileCalls::rename(from, to);
}

int FaultyDisk::remove(const std::filesystem::path& file) {
    return refuses() ? -1 : FileCalls::remove(file);
}

int FaultyDisk::make_directory(const std::filesystem::path& folder) {
    if (refuses()) return -1;
    return room_ == 0u ? fail_with(ENOSPC) : FileCalls::make_directory(folder);
}

}  // namespace dovrana
