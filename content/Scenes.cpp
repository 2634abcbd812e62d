/*
 * Ties each build index to the function that fills an empty world with that scene.
 */
#include "content/Scenes.h"

#include "content/BenchScene.h"
#include "content/MenuScene.h"
#include "content/RunScene.h"
#include "content/SaveStore.h"
#include "engine/World.h"

namespace dl::content {

namespace {
constexpr int kBenchScene = 2;  // the colour task preview
}  // namespace

void RegisterScenes(World& world) {
    world.RegisterScene(kMenuScene, "Menu", BuildMenuScene);
    world.RegisterScene(kRunScene, "Game", BuildRunScene);
    // The menu and run builders are registered directly; here the save store is added first, ahead
    // of the bench's own objects.
    world.RegisterScene(kBenchScene, "Bench", [](World& w) {
        AddSaveStore(w);
        BuildBenchScene(w);
    });
}

}  // namespace dl::content
