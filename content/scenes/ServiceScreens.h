#pragma once
// What the platform's services put over a scene: the store's purchase sheet and, over everything,
// the ad network's advert. Built last in a scene, so they lie on top of its UI.
#include <vector>

#include "engine/UIFocus.h"

namespace dl {

class World;

namespace content {

// Returns what keys and the pad walk on them, lowest first: the sheet (its way back is Cancel), then
// the advert (its close button, once the network lets it close).
std::vector<UIFocus::Scope> AddServiceScreens(World& world);

}  // namespace content
}  // namespace dl
