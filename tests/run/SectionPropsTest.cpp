// Each section's props over an autoplayed stretch of a run: a laid tile shows its own section's
// props and no other's, each against its wall and near where it was authored, nudged anew each
// time the tile is laid, the same for the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "app/Autopilot.h"
#include "content/models/Tiles.h"
#include "corridor/Sections.h"
#include "engine/GameObject.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

// The shown props' places along the tiles, by where each tile was laid.
std::map<long, std::vector<float>> Dressed(uint64_t seed) {
    testing::GameHarness s(seed);
    s.driver.SetAutoplay(true);
    EXPECT_TRUE(s.StepUntil(
        600, [] { return SwipeController::Instance.get() != nullptr; }, "the run"));
    std::map<long, std::vector<float>> dressed;
    struct Seen {
        long z = -1;
        std::vector<float> at;
        int frames = 0;
    };
    std::map<const SectionLook*, Seen> last;
    // Past the third section's doors.
    while (Autopilot::Look() == Autopilot::Outcome::Playing &&
           SwipeController::Instance->transform().position().z < 1000) {
        s.driver.Step(1);
        for (const auto& o : s.world().objects()) {
            const SectionLook* look = o->GetComponent<SectionLook>();
            if (!look || !o->activeInHierarchy() || look->section() < 0) continue;
            std::vector<float> at;
            for (size_t k = 0; k < look->dressing.size(); ++k)
                for (const SectionLook::Prop& p : look->dressing[k]) {
                    const bool own = static_cast<int>(k) == look->section();
                    EXPECT_EQ(p.prop->activeSelf(), own)
                        << "section " << k << " on a tile of " << look->section();
                    if (!own) continue;
                    const Vector3 local = p.prop->transform().localPosition();
                    EXPECT_FLOAT_EQ(std::fabs(local.x), content::track::kHalfWidth) << "off its wall";
                    EXPECT_LE(std::fabs(local.z - p.z), SectionLook::kNudge);
                    at.push_back(local.z);
                }
            EXPECT_FALSE(at.empty());
            const long z = std::lround(o->transform().position().z);
            // A tile is dressed in its first step where it was laid; from then on its props stay.
            Seen& seen = last[look];
            if (seen.z == z && ++seen.frames > 1) {
                EXPECT_EQ(seen.at, at) << "a prop moved while its tile lay at " << z;
            } else if (seen.z != z) {
                seen.frames = 0;
            }
            seen.z = z, seen.at = at;
            dressed[z] = at;
        }
        if (SwipeController::Instance->end) break;
    }
    return dressed;
}

TEST(SectionProps, ATileShowsItsOwnSectionsPropsNudgedAnewEachTimeItIsLaid) {
    const auto dressed = Dressed(4);
    ASSERT_GT(dressed.size(), 20u);
    std::set<std::vector<float>> layouts;
    for (const auto& [z, at] : dressed) layouts.insert(at);
    EXPECT_GT(layouts.size(), dressed.size() * 3 / 4) << "the props stand in the same places tile after tile";
    EXPECT_EQ(Dressed(4), dressed) << "the same seed dresses the tiles the same";
}

}  // namespace
}  // namespace dl
