/*
 * Builds the picture list from the kinds' ids on first use, in the order MonsterKinds gives.
 */
#include "monsters/Cards.h"

#include "monsters/Kinds.h"

namespace dl {

const std::vector<std::string>& CardPictures() {
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> v;
        for (const MonsterKind* k : MonsterKinds()) v.emplace_back(k->id);
        return v;
    }();
    return pictures;
}

}  // namespace dl
