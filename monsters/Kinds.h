#pragma once
// A template per monster id, named exactly by its id: the spawner pools the unlocked ones and the
// runner reads a copy's id back from its name.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Prefab.h"

namespace dl {

constexpr std::array<std::string_view, 18> kMonsterIds = {
    "alien",    "banshee", "cobra",     "drago",      "jawshark", "jeerachi", "mum",  "nun",     "penywise",
    "sarancha", "scp196",  "sirenhead", "slenderman", "tarantul", "titan",    "trex", "wendigo", "zubear"};

// Null for an id that is not a monster's.
const Prefab* MonsterTemplate(std::string_view id);
// All 18, in the order of kMonsterIds.
std::vector<const Prefab*> MonsterTemplates();

}  // namespace dl
