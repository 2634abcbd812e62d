#pragma once

#include <cstdint>
#include <vector>

#include "codec/GameData.h"

namespace dl::codec {

// The bytes a .NET BinaryFormatter writes for this record, record for record.
// Ids are written as given and are expected to be UTF-8.
[[nodiscard]] std::vector<uint8_t> WriteSaveRecord(const GameData& record);
// The same into `bytes`, replacing what it held; its storage is reused, so saving in play does not
// have to allocate.
void WriteSaveRecord(const GameData& record, std::vector<uint8_t>& bytes);

// Backing-array size of a List<string> that reached `count` items by Add.
int32_t GrownListCapacity(int32_t count);

}  // namespace dl::codec
