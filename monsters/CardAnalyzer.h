#pragma once
// The card catalogue of the 18 monsters: rarity, rarity colour and contact damage per id, as the
// table of kinds (monsters/Kinds.h) has them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace dl {

class CardAnalyzer {
public:
    CardAnalyzer() = delete;
    // "bronze", "silver" or "gold"; nothing for an id outside the catalogue.
    static std::optional<std::string> GetColorName(std::optional<std::string_view> id);
    static Color GetColor(std::optional<std::string_view> id);
    static int32_t FindDamage(std::optional<std::string_view> name);
    // Every id of the catalogue, in no particular order.
    static std::vector<std::string> Ids();
};

}  // namespace dl
