/*
 * Answers questions about a card by finding its monster kind and reading a field of it. An absent
 * id and an unknown one both end as a null kind, for which each lookup has its own fallback.
 */
#include "monsters/CardAnalyzer.h"

#include "monsters/Kinds.h"

namespace dl {

namespace {

const MonsterKind* Find(std::optional<std::string_view> id) {
    return id ? FindMonsterKind(*id) : nullptr;
}

}  // namespace

std::optional<std::string> CardAnalyzer::GetColorName(std::optional<std::string_view> id) {
    if (const MonsterKind* k = Find(id)) return std::string(RarityName(k->rarity));
    return std::nullopt;
}

Color CardAnalyzer::GetColor(std::optional<std::string_view> id) {
    const MonsterKind* k = Find(id);
    if (k && k->rarity == Rarity::Bronze) return {0.8039216f, 0.4980392f, 0.1960784f, 1};
    if (k && k->rarity == Rarity::Silver) return {0.7529412f, 0.7529412f, 0.7529412f, 1};
    // Gold, and also the fallback for an id that is absent or names no kind.
    return {1, 0.8431373f, 0, 1};
}

int32_t CardAnalyzer::FindDamage(std::optional<std::string_view> name) {
    const MonsterKind* k = Find(name);
    return k ? k->damage : 0;
}

std::vector<std::string> CardAnalyzer::Ids() {
    std::vector<std::string> ids;
    for (const MonsterKind* k : MonsterKinds()) ids.emplace_back(k->id);
    return ids;
}

}  // namespace dl
