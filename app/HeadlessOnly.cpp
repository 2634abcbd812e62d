// The stand-in for the window front end in a binary that only runs headless.
#include <ostream>

#include "app/WindowLink.h"
#include "app/WindowRun.h"

namespace dl {

namespace {

constexpr const char* kRefusal =
    "dreadlanes: this binary only runs headless: add --headless, or start dreadlanes for the window\n";

}  // namespace

bool CanOpenWindow(std::ostream& err) {
    err << kRefusal;
    return false;
}

int RunWindow(Game&, const Options&) {
    return 2;
}

}  // namespace dl
