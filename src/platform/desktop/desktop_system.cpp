/*
 * Tells the program about the machine it runs on and writes its output lines. `describe_system`
 * gathers the lasting facts into a `SystemInfo`, which a `DesktopSystem` then keeps; time, offset
 * and memory are read anew at each call. `KeptErrorStream` supplies a stream that can be passed in
 * for the error lines.
 */
#include "platform/desktop/desktop_system.hpp"

#include "platform/deployment.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace dovrana::desktop {
namespace {

std::string_view locale_name() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty wins, in the order POSIX gives them.
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return {};
}

bool is_code(std::string_view text, char first_letter, char last_letter) {
    for (const char c : text) {
        if (c < first_letter || c > last_letter) return false;
    }
    return text.size() == 2 || text.size() == 3;
}

/// Reads a name such as "pt_BR.UTF-8". "C" and "POSIX" tell nothing.
void read_locale(std::string_view name, SystemInfo& info) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    if (!is_code(language, 'a', 'z')) return;
    info.language = language;

    // Without an underscore `npos + 1` wraps to 0, so the whole of "pt" is tested as a country and
    // fails for its small letters.
    const std::string_view country = name.substr(name.find('_') + 1);
    if (is_code(country, 'A', 'Z')) info.country = country;
}

void write_line(std::FILE* stream, std::string_view line) {
    // One write for text and line end keeps other threads' output from falling between them.
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stream);
    std::fflush(stream);
}

}  // namespace

SystemInfo describe_system(OperatingSystem os, const Deployment& deployment) {
    SystemInfo info{.os = os,
                    .app_version = DOVRANA_VERSION,
                    .build = "desktop-" DOVRANA_VERSION,
                    .bundle_id = DOVRANA_BUNDLE_ID};
    if (deployment.text("system.environment") == "simulator") {
        info.environment = Environment::simulator;
    }
    info.android_api_level =
        deployment.number("system.android_api_level").value_or(info.android_api_level);

    if (utsname machine{}; uname(&machine) == 0) {
        const std::string_view release = machine.release;
        info.model = machine.sysname;
        info.architecture = machine.machine;
        // Keeps the leading digits and dots, so "6.8.0-45-generic" becomes "6.8.0".
        info.os_version = release.substr(0, release.find_first_not_of("0123456789."));
    }
    read_locale(locale_name(), info);
    return info;
}

DesktopSystem::DesktopSystem(SystemInfo info, std::FILE* errors)
    : info_(std::move(info)), errors_(errors) {}

UnixTime DesktopSystem::now() const {
    return std::time(nullptr);
}

int DesktopSystem::utc_offset() const {
    // `localtime_r` need not look at the time zone setting itself, so a change would go unnoticed
    // without this.
    tzset();
    const std::time_t time = now();
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::size_t DesktopSystem::memory_in_use() const {
    std::size_t mapped_pages = 0;
    std::size_t resident_pages = 0;
    // The first two fields count pages. Where the file cannot be read both stay 0, and so does the
    // result.
    std::ifstream("/proc/self/statm") >> mapped_pages >> resident_pages;
    return resident_pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void DesktopSystem::print(std::string_view line) {
    write_line(stdout, line);
}

void DesktopSystem::print_error(std::string_view line) {
    write_line(errors_, line);
}

KeptErrorStream::KeptErrorStream() {
    // Close-on-exec keeps the copy from leaking into programs started later.
    const int copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return;
    copy_ = fdopen(copy, "w");
    // The descriptor passes to the stream only when `fdopen` succeeds; until then it must be
    // closed by hand.
    if (!copy_) close(copy);
}

KeptErrorStream::~KeptErrorStream() {
    if (copy_) std::fclose(copy_);
}

bool DesktopSystem::launch(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace dovrana::desktop
