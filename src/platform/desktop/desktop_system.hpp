#pragma once

#include "platform/system.hpp"

#include <cstdio>

namespace dovrana {
class Deployment;
}

namespace dovrana::desktop {

/// What the build, the deployment and the machine tell.
SystemInfo describe_system(OperatingSystem os, const Deployment& deployment);

/// A copy of the error stream as it stands when made, which outlasts a redirection of the stream
/// itself. Opening the sound device mutes the process's error stream meanwhile, since the audio
/// libraries complain on it about every device they try in vain, and it opens beside the game's
/// start-up, whose own error lines must not be lost. Without a copy to be had, it is the stream.
class KeptErrorStream {
public:
    KeptErrorStream();
    KeptErrorStream(const KeptErrorStream&) = delete;
    KeptErrorStream& operator=(const KeptErrorStream&) = delete;
    ~KeptErrorStream();

    std::FILE* get() const { return copy_ ? copy_ : stderr; }

private:
    std::FILE* copy_ = nullptr;
};

class DesktopSystem : public System {
public:
    /// Error lines go to `errors`, which must outlive the system.
    explicit DesktopSystem(SystemInfo info, std::FILE* errors = stderr);

    const SystemInfo& info() const override { return info_; }
    UnixTime now() const override;
    int utc_offset() const override;
    std::size_t memory_in_use() const override;

    /// A window has no status bar.
    void set_status_bar_visible(bool) override {}

    void print(std::string_view line) override;
    void print_error(std::string_view line) override;

private:
    bool launch(const std::string& url) override;

    SystemInfo info_;
    std::FILE* errors_;
};

}  // namespace dovrana::desktop
