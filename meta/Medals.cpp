/*
 * Turns a run's score into one medal or none, trying gold, then silver, then bronze, and gives
 * each medal its worth.
 */
#include "meta/Medals.h"

#include <cmath>
#include <cstdint>

namespace dl {

Medal AwardFor(int score, int best, MedalsHeld held, bool firstRun) {
    const float root = std::sqrt(static_cast<float>(score));
    auto above = [root](int count) { return root > static_cast<float>(count); };
    // In 64 bits: both come from the preferences, and a hand-edited file must not overflow this.
    const int64_t gain = int64_t{score} - best;
    // Best 30 and score 46 make a gain of 16, enough for gold; but the root is about 6.8, so with
    // seven golds held the run falls to silver's test.
    if ((best > 40 || gain >= 16) && above(held.gold)) return Medal::Gold;
    if ((best > 20 || gain >= 11) && above(held.silver)) return Medal::Silver;
    if ((best > 10 || gain >= 6) && above(held.bronze)) return Medal::Bronze;
    return firstRun ? Medal::Bronze : Medal::None;
}

int MedalWorth(Medal m) {
    switch (m) {
        case Medal::Bronze:
            return 1;
        case Medal::Silver:
            return 2;
        case Medal::Gold:
            return 3;
        case Medal::None:
            break;
    }
    return 0;
}

}  // namespace dl
