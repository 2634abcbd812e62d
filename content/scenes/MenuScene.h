#pragma once
// Build index 0: the menu.
namespace dl {

class World;

namespace content {
void BuildMenuScene(World& world);
}  // namespace content

}  // namespace dl
