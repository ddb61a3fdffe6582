#pragma once

// What every fuzz target promises of the code it runs: a broken promise names its line and
// stops the run, so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void check(bool condition, unsigned line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "check failed at line %u\n", line);
    std::abort();
}

} // namespace fuzz
