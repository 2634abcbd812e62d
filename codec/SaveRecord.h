#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace codec {

// The saved record "SaveLoad+GameData" and the List<string> it owns.
struct SaveRecord {
    int32_t coins = 0;
    int32_t random = 0;
    std::vector<std::string> enemy;  // UTF-8 ids, in list order
    // Slots in the list's backing array. Writing: -1 picks what a list grown
    // by Add would have (0 when empty, else 4, 8, 16, ...); a value below the
    // count is raised to the count. Reading: the stored slot count.
    int32_t capacity = -1;
    int32_t version = 0;  // the list's change counter; kept, never checked

    bool operator==(const SaveRecord&) const = default;
};

}  // namespace codec
