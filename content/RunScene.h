#pragma once
// Build index 1: the run.
namespace dl {

class World;

namespace content {

// Where the rig stands when the run begins: on the first tile, just before its gate.
constexpr float kRigStartZ = -4;

void BuildRunScene(World& world);

}  // namespace content
}  // namespace dl
