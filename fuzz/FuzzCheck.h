#pragma once
// What every target does with a broken promise: say which, and abort so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace dl::fuzz {

inline void Check(bool ok, const char* target, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", target, what);
        std::abort();
    }
}

}  // namespace dl::fuzz
