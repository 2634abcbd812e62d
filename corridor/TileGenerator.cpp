#include "corridor/TileGenerator.h"

#include "corridor/PoolManager.h"
#include "corridor/Runner.h"

namespace dl {

namespace {
constexpr float kSpacing = 40;
constexpr float kLookAhead = 30;
// Past this the end tile goes down after the last track tile, which ends up at 3960.
constexpr float kLastTrackZ = 3960;
constexpr float kEndMargin = 10;
}  // namespace

void TileGenerator::Start() {
    PoolManager::Instance->CreatePool(*tiles[0], 2);
    PoolManager::Instance->CreatePool(*tiles[1], 1);
    Lay(*tiles[0]);
    zPos += kSpacing;
}

void TileGenerator::Update() {
    if (finish) return;
    float z = Runner::Instance->camPos.z;
    if (z + kEndMargin > kLastTrackZ) {
        Lay(*tiles[1]);
        finish = true;
    } else if (zPos < z + kLookAhead) {
        Lay(*tiles[0]);
        zPos += kSpacing;
    }
}

void TileGenerator::Lay(const Prefab& tile) {
    PoolManager::Instance->Reuse(tile.GetInstanceID(), {0, 0, zPos}, Quaternion::identity());
}

}  // namespace dl
