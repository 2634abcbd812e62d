#include "corridor/IGenerator.h"

namespace dl {

int ComplexityAt(float z) {
    // Compare before converting: a float beyond int range (or NaN) must not reach the cast.
    if (!(z >= 0)) return 0;
    if (z >= 900) return 9;
    return static_cast<int>(z) / 100;
}

}  // namespace dl
