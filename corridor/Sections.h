#pragma once
// The corridor changes its look every few doors: a ward, a sewer, a school, a chapel, each with
// its own walls, floor, ceiling and lamps. Which comes next is drawn from a generator of its own,
// seeded from the run's seed without drawing from it, so play and its draws stay as they are.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Light.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace dl {

struct Section {
    const char* name;
    Color wall, floor, ceiling, lamp;
};

namespace sections {
inline constexpr int kDoorsPerSection = 4;
inline constexpr float kTileLength = 40;
// clang-format off
// name, then wall, floor, ceiling and lamp, each one row of red, green, blue.
inline constexpr std::array<Section, 4> kAll{{
    {"ward",   {0.34f, 0.38f, 0.35f, 1}, {0.3f, 0.32f, 0.31f, 1},  {0.2f, 0.22f, 0.21f, 1},  {0.85f, 1.0f, 0.92f, 1}},
    {"sewer",  {0.2f, 0.24f, 0.17f, 1},  {0.13f, 0.16f, 0.12f, 1}, {0.1f, 0.11f, 0.08f, 1},  {0.72f, 0.95f, 0.48f, 1}},
    {"school", {0.38f, 0.3f, 0.22f, 1},  {0.3f, 0.22f, 0.15f, 1},  {0.2f, 0.17f, 0.13f, 1},  {1.0f, 0.86f, 0.6f, 1}},
    {"chapel", {0.3f, 0.2f, 0.18f, 1},   {0.2f, 0.15f, 0.13f, 1},  {0.12f, 0.08f, 0.07f, 1}, {1.0f, 0.55f, 0.35f, 1}},
}};
// clang-format on
// The section of the tile laid at z, for a run of this seed: never the same twice in a row.
int At(uint64_t seed, float z);
// A nudge in -1..1 for the prop `i` of the tile laid at z, from the same generator of its own.
float Nudge(uint64_t seed, float z, int i);
}  // namespace sections

// On a track tile: gives its walls, floor, ceiling and lamps the look of the section it is laid in,
// and shows that section's props alone, each a little along the tile from where it was authored,
// each time it is laid.
inline constexpr size_t kAllSections = sections::kAll.size();

class SectionLook : public Component {
public:
    std::array<MeshRenderer*, 4> walls{};  // left wall, right wall, floor, ceiling
    std::array<Light*, 2> lamps{};
    std::array<MeshRenderer*, 2> lampFaces{};
    struct Prop {
        GameObject* prop;
        float z;  // where it was authored along the tile
    };
    std::array<std::vector<Prop>, kAllSections> dressing{};
    static constexpr float kNudge = 1.2f;  // how far along the tile a prop may stand from its place

    void Update() override;
    int section() const { return section_; }

private:
    void Dress(int section, float z);
    float laidAt_ = -1e9f;
    int section_ = -1;
};

}  // namespace dl
