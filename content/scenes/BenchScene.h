#pragma once
// A small scene for previewing colour tasks: a camera, three lane labels and the bench.
namespace dl {

class World;

namespace content {
void BuildBenchScene(World& world);
}  // namespace content

}  // namespace dl
