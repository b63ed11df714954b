#pragma once

#include "platform/sdl/file_calls.hpp"

#include <cstddef>
#include <optional>

namespace dovrana {

/// The real disk, with the faults a test asks for. Hand it to `DiskFiles`.
class FaultyDisk : public sdl::FileCalls {
public:
    /// The `nth` call from now, counted from 1, fails with an I/O error.
    void fail_call(int nth) { calls_to_failure_ = nth; }

    /// Whether that call has been reached.
    bool has_failed() const { return calls_to_failure_ == 0; }

    /// The disk is full after so many more bytes.
    void fill_after(std::size_t bytes) { room_ = bytes; }
    void make_read_only() { is_read_only_ = true; }

    /// Writes take a few bytes at a time, and every other one is interrupted by a signal.
    void stutter() { stutters_ = true; }

    void heal() { *this = {}; }

    int create(const std::filesystem::path& file) override;
    ssize_t write(int descriptor, std::string_view bytes) override;
    int sync(int descriptor) override;
    int close(int descriptor) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int remove(const std::filesystem::path& file) override;
    int make_directory(const std::filesystem::path& folder) override;

private:
    bool refuses();

    std::optional<int> calls_to_failure_;
    std::optional<std::size_t> room_;
    bool is_read_only_ = false;
    bool stutters_ = false;
    bool was_interrupted_ = false;
};

}  // namespace dovrana
