// The corridor's sections over a whole autoplayed run: each holds for its doors, the next is never
// the one before, all four come up over a level, and the same seed lays the same ones.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "app/Autopilot.h"
#include "corridor/Sections.h"
#include "engine/GameObject.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

constexpr long long kLevelFrames = 60 * 60 * 15;

// Each tile's section by where it was laid, over a whole run.
std::map<long, int> Laid(uint64_t seed) {
    testing::GameHarness s(seed);
    s.driver.SetAutoplay(true);
    EXPECT_TRUE(s.StepUntil(
        600, [] { return SwipeController::Instance.get() != nullptr; }, "the run"));
    std::map<long, int> laid;
    while (Autopilot::Look() == Autopilot::Outcome::Playing && s.driver.frames() < kLevelFrames) {
        s.driver.Step(1);
        for (const auto& o : s.world().objects()) {
            const SectionLook* look = o->GetComponent<SectionLook>();
            if (!look || !o->activeInHierarchy() || look->section() < 0) continue;
            laid[std::lround(o->transform().position().z)] = look->section();
            // What the tile shows is its section's.
            const Section& want = sections::kAll[static_cast<size_t>(look->section())];
            EXPECT_EQ(look->walls[0]->color, want.wall);
            EXPECT_EQ(look->lamps[0]->color, want.lamp);
        }
        if (SwipeController::Instance->end) break;
    }
    return laid;
}

TEST(Sections, EachHoldsForItsDoorsNeverRepeatsAndAllComeUpOverALevel) {
    const std::map<long, int> laid = Laid(4);
    ASSERT_GT(laid.size(), 90u);
    std::set<int> seen;
    int last = -1, changes = 0;
    long lastBlock = -1;
    for (const auto& [z, section] : laid) {
        seen.insert(section);
        const long block = z / static_cast<long>(sections::kTileLength * sections::kDoorsPerSection);
        if (block == lastBlock) {
            EXPECT_EQ(section, last) << "a section changed within its doors at z " << z;
        } else if (last >= 0) {
            EXPECT_NE(section, last) << "the same section twice in a row at z " << z;
            ++changes;
        }
        last = section, lastBlock = block;
    }
    EXPECT_EQ(seen.size(), sections::kAll.size());
    EXPECT_GT(changes, 20);
    EXPECT_EQ(Laid(4), laid) << "the same seed lays the same sections";
    EXPECT_NE(Laid(5), laid) << "another seed lays others";
}

}  // namespace
}  // namespace dl
