#pragma once

#include "harness/simulation.hpp"

#include <gtest/gtest.h>

// What a test needs and some builds lack. Each skips the test there, and says why.

/// A test that reads what was drawn.
#define SKIP_UNLESS_DRAWING()         \
    if (!::dovrana::simulation_draws) \
    GTEST_SKIP() << "this build cannot draw: its simulation has no renderer"

/// A test that starts threads, or the part of one. WebAssembly without shared memory has none.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define SKIP_UNLESS_THREADS() GTEST_SKIP() << "this build has no threads"
inline constexpr bool can_start_threads = false;
#else
#define SKIP_UNLESS_THREADS() static_cast<void>(0)
inline constexpr bool can_start_threads = true;
#endif

/// A test that sets the time zone with the variable TZ. Under Node the C library takes the zone
/// from JavaScript's clock, which the variable does not reach.
#ifdef __EMSCRIPTEN__
#define SKIP_UNLESS_TZ_SETS_THE_ZONE() GTEST_SKIP() << "the time zone does not follow TZ here"
#else
#define SKIP_UNLESS_TZ_SETS_THE_ZONE() static_cast<void>(0)
#endif
