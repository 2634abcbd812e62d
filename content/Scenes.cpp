#include "content/Scenes.h"

#include "engine/World.h"

namespace dl::content {

void RegisterScenes(World& world) {
    world.RegisterScene(kMenuScene, "Menu", [](World& w) { w.CreateObject("Menu"); });
    world.RegisterScene(kRunScene, "Game", [](World& w) { w.CreateObject("Game"); });
}

}  // namespace dl::content
