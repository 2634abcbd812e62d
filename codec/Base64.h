#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace dl::codec {

// Standard alphabet, "=" padding, one line.
[[nodiscard]] std::string Base64Encode(std::span<const uint8_t> bytes);
// The same into `out`, replacing what it held and reusing its storage.
void Base64Encode(std::span<const uint8_t> bytes, std::string& out);

// Accepts only the exact text Base64Encode would produce; anything else
// (whitespace, missing or extra padding, stray bits) is refused with a reason.
[[nodiscard]] Result<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace dl::codec
