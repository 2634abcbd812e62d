#pragma once

#include <cstdint>
#include <span>

#include "codec/GameData.h"
#include "engine/Result.h"

namespace dl::codec {

// Reads any well-formed binary object stream whose root is a
// "SaveLoad+GameData", whichever record forms its writer chose. Save text can
// be edited by hand, so every length and id is checked against the bytes
// present before it is trusted; the error names the offset and the cause.
// A null list reads as an empty one with no slots.
[[nodiscard]] Result<GameData> ReadSaveRecord(std::span<const uint8_t> bytes);

}  // namespace dl::codec
