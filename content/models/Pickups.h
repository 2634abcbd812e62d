#pragma once
// The two pickups the spawner places 35 ahead: the medkit (items[0]) and the coin (items[1]).
#include "engine/Prefab.h"

namespace dl::content {

const Prefab& Medkit();
const Prefab& Coin();

}  // namespace dl::content
