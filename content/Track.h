#pragma once
// The corridor pieces the track generator lays: the track tile (gate, door, lane labels) and the end
// tile. Distances are along z, relative to the tile's placement point.
#include "engine/Prefab.h"
#include "track/Lanes.h"

namespace dl::content {

namespace track {
constexpr float kTileStart = -5, kTileEnd = 35;     // the tile's floor; tiles are laid every 40
constexpr float kHalfWidth = 1.5f * lanes::kWidth;  // three lanes
constexpr float kHeight = 4.6f;
constexpr float kGateZ = -2;           // the "Unlock" trigger
constexpr float kDoorZ = 11;           // the door leaves
constexpr float kDoorTriggerZ = 8.5f;  // the door's trigger, ahead of its leaves so they open in time
constexpr float kTriggerDepth = 0.2f;
constexpr float kOpenSeconds = 1.2f;      // the opening clip
constexpr float kCreateAt = 0.25f;        // the moment of that clip that asks for the spawn
constexpr float kLabelZ = kDoorZ - 0.3f;  // lane labels, on the face of the door
constexpr float kEndTriggerZ = 0;         // on the end tile
constexpr float kEndTileEnd = 95;
}  // namespace track

const Prefab& TrackTile();
const Prefab& EndTile();

}  // namespace dl::content
