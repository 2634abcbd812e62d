#include "content/scenes/SaveStore.h"

#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl::content {

GameObject& AddSaveStore(World& world) {
    GameObject& go = world.CreateObject("SaveLoad");
    // The record a new player starts with: no coins, two bronze monsters the spawner can use.
    SaveLoad::GameData start;
    start.coins = 0;
    start.enemy = {"banshee", "wendigo"};
    go.AddComponent<SaveLoad>(std::move(start));
    return go;
}

}  // namespace dl::content
