#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dl::codec {

// The player's saved record "SaveLoad+GameData" and the List<string> it owns. The game changes it in
// place; the stream reader and writer take it as it is, so nothing is copied on the way to the bytes.
struct GameData {
    int32_t coins = 0;               // the balance times `random`
    int32_t random = 0;              // 1..99, drawn on the first launch
    std::vector<std::string> enemy;  // unlocked monster ids (UTF-8), in list order
    // Slots in the list's backing array, kept so a record read and written again keeps its shape.
    // Writing: a value below the count stands for what a list grown by Add would have (0 when
    // empty, else 4, 8, 16, ...). Reading: the stored slot count.
    int32_t capacity = 0;
    int32_t version = 0;  // the list's change counter; kept, never checked

    // coins / random; 0 while `random` is not a usable multiplier (a hand-edited save).
    int32_t Balance() const { return random > 0 ? coins / random : 0; }
    // Changes `coins` by delta (in stored form, a multiple of `random`). A result that does not fit
    // 32 bits is refused and the record is left as it was.
    [[nodiscard]] bool AddCoins(int64_t delta);

    bool operator==(const GameData&) const = default;
};

}  // namespace dl::codec
