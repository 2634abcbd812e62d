/*
 * Fixed answers whatever the card: no colour name, one opaque colour, zero damage; the argument is
 * ignored.
 */
#include "meta/CardAnalyzer.h"

namespace dl {

std::optional<std::string> CardAnalyzer::GetColorName(std::optional<std::string_view>) { return std::nullopt; }
Color CardAnalyzer::GetColor(std::optional<std::string_view>) { return {1, 0.8431373f, 0, 1}; }
int32_t CardAnalyzer::FindDamage(std::optional<std::string_view>) { return 0; }

}  // namespace dl
