#pragma once
// The one table of the 18 monster kinds. Each kind keeps its entry, its model recipe and its sounds
// in its own folder, monsters/<id>/; the card catalogue, the card pictures, the spawner's templates
// and the list of every clip all read the kinds from here.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Prefab.h"
#include "sound/MadeClip.h"

namespace dl {

enum class Rarity : uint8_t { Bronze, Silver, Gold };

// "bronze", "silver" or "gold".
std::string_view RarityName(Rarity r);

struct MonsterKind {
    std::string_view id;
    Rarity rarity;
    int32_t damage;  // at contact; 0 for the kinds that scare rather than hurt
    // The model with its part clips and animation events, and the kind's behaviour on it.
    void (*build)(GameObject& root);
    std::span<const clips::MadeClip* const> sounds;  // the clips only this kind plays
};

// All 18 in pack order: the six bronze kinds, the five silver, then the seven gold. A pack tier draws
// from its range of this list and the carousel shows the cards in the same order.
std::span<const MonsterKind* const> MonsterKinds();
// Null for an id that is not a monster's.
const MonsterKind* FindMonsterKind(std::string_view id);
// The 18 ids in alphabetical order.
std::span<const std::string_view> MonsterIds();

// A template per monster id, named exactly by its id: the spawner pools the unlocked ones and the
// runner reads a copy's id back from its name. Null for an id that is not a monster's.
const Prefab* MonsterTemplate(std::string_view id);
// All 18, in the order of MonsterIds().
std::vector<const Prefab*> MonsterTemplates();

}  // namespace dl
