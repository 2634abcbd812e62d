#pragma once
// The 18 card pictures, each named by its monster id, in pack order: the six bronze monsters, the
// five silver ones, then the seven gold ones. A pack tier draws from its range of this list and the
// carousel shows the cards in the same order.
#include <string>
#include <string_view>
#include <vector>

namespace dl {

const std::vector<std::string>& CardPictures();

// A card image's material; MenuScroll adds the "LUM" keyword to it while the card is locked.
constexpr std::string_view kCardMaterial = "card";

}  // namespace dl
