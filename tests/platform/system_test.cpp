/*
 * Covers what the program asks of the desktop: which addresses may be opened, how the system is
 * described, its time zone and memory, and where error lines go. Environment variables are set for
 * a scope only.
 */
#include "platform/deployment.hpp"
#include "platform/desktop/desktop_system.hpp"
#include "support/scoped_variable.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace dovrana::desktop {
namespace {

TEST(System, OnlyWebAndStoreAddressesMayBeOpened) {
    // Schemes match in any letter case, and the store scheme needs no slashes.
    for (const char* url : {"https://a.example/?q=a b", "HTTP://a.example", "market://details?id=a",
                            "itms-apps://a.example", "ms-windows-store:PDP?PFN=a"}) {
        EXPECT_TRUE(is_web_or_store_url(url)) << url;
    }
    // The scheme must match whole and at the very start: a web address further in, a leading space
    // or a longer scheme name is refused, and so is a trailing newline.
    for (const char* url : {"", "https", "file:///etc/passwd", "javascript:http://a", "--help",
                            " https://a.example", "https://a.example\n", "httpsx://a.example"}) {
        EXPECT_FALSE(is_web_or_store_url(url)) << url;
    }
}

TEST(System, IsDescribedByTheDeploymentAndTheLocale) {
    Deployment deployment;
    EXPECT_TRUE(describe_system(OperatingSystem::ios, deployment).is_device(OperatingSystem::ios));
    deployment.merge(R"({"system": {"environment": "simulator", "android_api_level": 19}})");

    // Encoding and modifier are dropped; C names no language and falls back to en US.
    for (const auto& [locale, expected] :
         {std::pair{"pt_BR.UTF-8", "pt BR"}, {"de_AT@euro", "de AT"}, {"C.UTF-8", "en US"}}) {
        const ScopedVariable variable("LC_ALL", locale);
        const SystemInfo info = describe_system(OperatingSystem::android, deployment);
        EXPECT_EQ(info.language + ' ' + info.country, expected);
        EXPECT_TRUE(info.is_simulator());
        EXPECT_EQ(info.android_api_level, 19);
    }
}

TEST(System, KnowsItsTimeZoneAndItsMemory) {
    const ScopedVariable zone("TZ", "IST-5:30");
    const DesktopSystem system({});
    // In TZ the sign counts westwards, so -5:30 lies east of Greenwich: 19,800 seconds.
    EXPECT_EQ(system.utc_offset(), 5 * 3600 + 30 * 60);
    EXPECT_GT(system.memory_in_use(), 1'000'000u);
}

TEST(System, ItsErrorLinesOutlastAMutedErrorStream) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    {
        // Must be made while the error stream still leads to the pipe. The scope ends before the
        // reading starts, because a write end left open would keep read waiting forever.
        const KeptErrorStream kept;
        DesktopSystem system({}, kept.get());
        dup2(nowhere, STDERR_FILENO);  // as while the sound device opens
        system.print_error("kept");
        dup2(original, STDERR_FILENO);
    }
    close(original);
    close(nowhere);
    std::string heard;
    char bytes[64];
    for (ssize_t got; (got = read(ends[0], bytes, sizeof bytes)) > 0;) heard.append(bytes, got);
    close(ends[0]);
    EXPECT_EQ(heard, "kept\n");
}

}  // namespace
}  // namespace dovrana::desktop
