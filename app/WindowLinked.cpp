#include "app/WindowLink.h"

namespace dl {

std::optional<int> WindowElsewhere(char**, std::ostream&) {
    return std::nullopt;
}

}  // namespace dl
