#pragma once
// The authored scenes: build index 0 the menu, build index 1 the run.
namespace dl {

class World;

namespace content {
constexpr int kMenuScene = 0;
constexpr int kRunScene = 1;
void RegisterScenes(World& world);
}  // namespace content

}  // namespace dl
