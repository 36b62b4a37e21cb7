#pragma once

#include <cstdio>
#include <cstdlib>

// A promise of the code under test that an input broke: say which, and abort so that
// libFuzzer keeps the input as a crash.
inline void require(bool promiseKept, const char *promise)
{
    if (promiseKept)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
