#pragma once
// The corridor pieces the track generator lays: the track tile (gate, door, lane labels) and the end
// tile. Distances are along z, relative to the tile's placement point.
#include "corridor/Lanes.h"
#include "engine/Prefab.h"
#include "engine/World.h"

namespace dl::content {

namespace track {
constexpr float kTileStart = 0, kTileEnd = 40;      // the tile's floor; tiles are laid every 40
constexpr float kHalfWidth = 1.5f * lanes::kWidth;  // three lanes
constexpr float kHeight = 4.6f;
constexpr float kGateZ = -6.2f;      // the "Unlock" trigger, over the end of the tile before
constexpr float kDoorTriggerZ = 10;  // the door's trigger: the lock line on the floor
constexpr float kDoorZ = 19.8f;      // the door leaves, far enough past the line that the side
                                     // options are still in view from any lane when it is crossed
constexpr float kTriggerDepth = 0.2f;
constexpr float kOpenSeconds = 1.2f;      // the opening clip
constexpr float kCreateAt = 0.25f;        // the moment of that clip that asks for the spawn
constexpr float kLabelZ = kDoorZ - 0.3f;  // lane labels, on the face of the door
constexpr float kLabelSize = 0.75f;       // five characters still fit within a lane
constexpr float kMarkSize = 0.34f;        // the assist's longest mark, "magenta 83", too
constexpr float kEndTriggerZ = 0;         // on the end tile
constexpr float kEndTileEnd = 95;
constexpr float kEntranceStart = -16;  // the stretch before the first tile, where the rig starts
}  // namespace track

const Prefab& TrackTile();
const Prefab& EndTile();
// The corridor behind the first tile, laid once; the track generator never moves it.
GameObject& BuildEntrance(World& world);

}  // namespace dl::content
