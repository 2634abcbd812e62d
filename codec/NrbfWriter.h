#pragma once

#include <cstdint>
#include <vector>

#include "codec/SaveRecord.h"

namespace codec {

// The bytes a .NET BinaryFormatter writes for this record, record for record.
// Ids are written as given and are expected to be UTF-8.
std::vector<uint8_t> WriteSaveRecord(const SaveRecord& record);
// The same into `bytes`, replacing what it held; its storage is reused, so saving in play does not
// have to allocate.
void WriteSaveRecord(const SaveRecord& record, std::vector<uint8_t>& bytes);

// Backing-array size of a List<string> that reached `count` items by Add.
int32_t GrownListCapacity(int32_t count);

}  // namespace codec
