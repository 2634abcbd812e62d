// The stand-in for the window front end in a binary that only runs headless.
#include <iostream>

#include "app/WindowLink.h"
#include "app/WindowRun.h"

namespace dl {

namespace {

constexpr const char* kRefusal =
    "dreadlanes: this binary only runs headless: add --headless, or run a dreadlanes built with the window\n";

}  // namespace

bool CanOpenWindow(std::ostream& err) {
    err << kRefusal;
    return false;
}

// main() asks CanOpenWindow first; this refuses all the same for any other caller.
int RunWindow(Game&, const Options&) {
    CanOpenWindow(std::cerr);
    return 2;
}

}  // namespace dl
