#pragma once
// Where a player who means to lose swipes: the closest lane the task marks wrong.
#include <cstddef>

#include "corridor/Lanes.h"

namespace dl::testing {

// The nearest lane to lane that the task marks 0, the left one first at equal distance; -1 if none.
inline int NearestWrongLane(const LanePattern& task, int lane) {
    for (int d = 1; d < 3; ++d) {
        if (lane - d >= 0 && task[static_cast<size_t>(lane - d)] == 0) return lane - d;
        if (lane + d <= 2 && task[static_cast<size_t>(lane + d)] == 0) return lane + d;
    }
    return -1;
}

}  // namespace dl::testing
