/*
 * Works out a tile's section and prop offsets from the run's seed and the tile's z alone, so the
 * same place in the same run looks the same each time. SectionLook::Update does this when the tile
 * has moved, placing props every time and recolouring only when the section changes.
 */
#include "corridor/Sections.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

namespace {

// Split-mix: the next draw of a generator of its own, whose state the caller keeps.
uint64_t Next(uint64_t& state) {
    uint64_t x = (state += 0x9e3779b97f4a7c15ull);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

int sections::At(uint64_t seed, float z) {
    // Blocks are 160 units long: z = 200 is in block 1. Block 0 or below skips the loop.
    const long block = std::lround(std::floor(z / (kTileLength * kDoorsPerSection)));
    // Every run starts in the school, the warm stretch nearest the old corridor.
    int current = 2;
    // A generator of its own (split-mix), kept on the stack: nothing of the run's draws.
    uint64_t state = seed ^ 0x5ec7105e5ec7105eull;
    const auto others = static_cast<uint64_t>(kAll.size() - 1);
    for (long b = 1; b <= block; ++b) {
        const uint64_t x = Next(state);
        // Steps on by 1 to 3 of 4, never back to the same section: from 2 it reaches 3, 0 or 1.
        current = static_cast<int>((static_cast<uint64_t>(current) + 1 + x % others) % kAll.size());
    }
    return current;
}

float sections::Nudge(uint64_t seed, float z, int i) {
    uint64_t state = seed ^ 0xd7e55ed0d7e55ed0ull ^ static_cast<uint64_t>(std::lround(z)) * 0x100000001b3ull ^
                     static_cast<uint64_t>(i) << 48;
    // The top 24 bits over 2^23 give 0 to just under 2, hence -1 to just under 1.
    return static_cast<float>(Next(state) >> 40) / static_cast<float>(1ull << 23) - 1;
}

void SectionLook::Update() {
    const float z = transform().position().z;
    if (z == laidAt_) return;
    laidAt_ = z;
    const int s = sections::At(world().random().seed(), z);
    // Before the section check, since nudges change with z even within one section.
    Dress(s, z);
    if (s == section_) return;
    section_ = s;
    const Section& look = sections::kAll[static_cast<size_t>(s)];
    const Color colours[4] = {look.wall, look.wall, look.floor, look.ceiling};
    for (size_t i = 0; i < walls.size(); ++i)
        if (walls[i]) walls[i]->color = colours[i];
    for (Light* l : lamps)
        if (l) l->color = look.lamp;
    for (MeshRenderer* r : lampFaces)
        if (r) r->emission = look.lamp;
}

void SectionLook::Dress(int section, float z) {
    const uint64_t seed = world().random().seed();
    int i = 0;
    for (size_t k = 0; k < dressing.size(); ++k)
        for (const Prop& p : dressing[k]) {
            const bool shown = static_cast<int>(k) == section;
            if (p.prop->activeSelf() != shown) p.prop->SetActive(shown);
            if (!shown) continue;
            Transform& t = p.prop->transform();
            Vector3 at = t.localPosition();
            // Measured from the authored z, so nudges don't add up as the tile is laid again.
            at.z = p.z + kNudge * sections::Nudge(seed, z, i++);
            t.SetLocalPosition(at);
        }
}

}  // namespace dl
