#pragma once
// Build index 1: the run. Its parts come back to the caller, and the corridor's pool and spawner
// can be built on their own, so that smaller scenes are made of the same pieces.
#include "content/ui/Hud.h"

namespace dl {

class AdsService;
class EnemyGenerator;
class GameObject;
class MenuScript;
class PoolManager;
class ScreenFilter;
class SwipeController;
class TileGenerator;
class World;

namespace content {

// Where the rig stands when the run begins: in the entrance, just before the first gate.
constexpr float kRigStartZ = -8;

struct RunScene {
    GameObject* rig = nullptr;
    SwipeController* runner = nullptr;
    GameObject* banner = nullptr;  // the task text in front of the eyes
    ScreenFilter* filter = nullptr;
    PoolManager* pool = nullptr;
    EnemyGenerator* spawner = nullptr;
    TileGenerator* track = nullptr;
    MenuScript* menu = nullptr;
    RunHud hud;
    AdsService* ads = nullptr;
};

RunScene BuildRunScene(World& world);

PoolManager& AddPool(World& world);
// Every monster template and both pickups; it pools those the save has unlocked when it starts.
EnemyGenerator& AddSpawner(World& world);

}  // namespace content
}  // namespace dl
