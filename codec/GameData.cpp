/*
 * Widens the coin sum to 64 bits so that it can be range-checked before the field is written.
 */
#include "codec/GameData.h"

#include <limits>

namespace dl::codec {

bool GameData::AddCoins(int64_t delta) {
    const int64_t next = int64_t{coins} + delta;
    if (next < std::numeric_limits<int32_t>::min() || next > std::numeric_limits<int32_t>::max())
        return false;
    coins = static_cast<int32_t>(next);
    return true;
}

}  // namespace dl::codec
