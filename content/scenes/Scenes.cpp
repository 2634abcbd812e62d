/*
 * Registers the menu, the run and a bench scene with the world, each under its build index with
 * the function that builds it.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/BenchScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/RunScene.h"
#include "content/scenes/SaveStore.h"
#include "engine/World.h"

namespace dl::content {

namespace {
constexpr int kBenchScene = 2;  // the colour task preview
}  // namespace

void RegisterScenes(World& world) {
    world.RegisterScene(kMenuScene, "Menu", BuildMenuScene);
    world.RegisterScene(kRunScene, "Game", BuildRunScene);
    // Wrapped in a lambda so the save store exists before the bench's own objects.
    world.RegisterScene(kBenchScene, "Bench", [](World& w) {
        AddSaveStore(w);
        BuildBenchScene(w);
    });
}

}  // namespace dl::content
