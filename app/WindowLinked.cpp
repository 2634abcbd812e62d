/*
 * Always answers yes and leaves the error stream untouched.
 */
#include "app/WindowLink.h"

namespace dl {

bool CanOpenWindow(std::ostream&) {
    return true;
}

}  // namespace dl
