/*
 * Builds a bare preview stage in the given world: a camera looking at a row of three text labels,
 * spaced as the lanes are, which are then handed to an Opit component.
 */
#include "content/scenes/BenchScene.h"

#include <array>
#include <string>

#include "corridor/Lanes.h"
#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "tasks/Opit.h"

namespace dl::content {

void BuildBenchScene(World& world) {
    auto& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 2, -6});
    cam.AddComponent<Camera>()->backgroundColor = {0.05f, 0.05f, 0.08f, 1};

    auto& labels = world.CreateObject("Labels");
    labels.transform().SetPosition({0, 2, 0});
    std::array<TextMesh*, 3> meshes{};
    static constexpr const char* kNames[] = {"Left", "Center", "Right"};
    for (size_t i = 0; i < meshes.size(); ++i) {
        auto& label = labels.AddChild(kNames[i]);
        label.transform().SetLocalPosition({lanes::X(static_cast<int>(i)), 0, 0});
        meshes[i] = label.AddComponent<TextMesh>();
        meshes[i]->fontSize = 2;
    }

    auto& bench = world.CreateObject("Opit");
    auto* opit = bench.AddComponent<Opit>();
    // All three pointers are filled by the loop above, in the order left, center, right, so the
    // bench must come after the labels.
    opit->texts = meshes;
    opit->a = 3;
}

}  // namespace dl::content
