// Pooled monsters handed out again, in whole levels with one kind unlocked: a copy that comes back is
// put out as a fresh one is, and like one it takes its first step in the frame after.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "corridor/PoolManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "monsters/Kinds.h"
#include "monsters/sirenhead/Sirenhead.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

constexpr long long kLevelFrames = 60 * 60 * 15;

// Added last to a pooled copy, so it is enabled after the kind's own steps and sees the copy as the
// spawner and the kind's enabling left it.
struct PutOut : Component {
    int times = 0;
    long long frame = -1;
    Vector3 position;
    Quaternion rotation;
    void OnEnable() override {
        ++times;
        frame = world().time().frameCount;
        position = transform().position();
        rotation = transform().rotation();
    }
};

// A run with only `id` unlocked from the start of the run scene, past the first frame, which makes
// the pools; each copy of the kind carries a PutOut.
struct OneKind {
    testing::GameHarness h;
    std::vector<GameObject*> copies;
    std::vector<PutOut*> notes;

    OneKind(std::string_view id, uint64_t seed) : h(seed) {
        h.driver.SetStartScene(1);
        h.Run("pref played 5\npref data " + testing::UnlockingRecord({id}) + "\nframes 1");
        copies = {PoolManager::Instance->pool.at(MonsterTemplate(id)->GetInstanceID()).begin(),
                  PoolManager::Instance->pool.at(MonsterTemplate(id)->GetInstanceID()).end()};
        for (GameObject* c : copies) notes.push_back(c->AddComponent<PutOut>());
    }
    // Steps until the run is over; after each frame, putOut(i) for every copy i put out in it, then
    // frame().
    template <class F, class G>
    Autopilot::Outcome Play(F&& putOut, G&& frame) {
        h.driver.StepUntil(kLevelFrames, [&] {
            for (size_t i = 0; i < notes.size(); ++i)
                if (notes[i]->frame == h.world().time().frameCount) putOut(i);
            frame();
            return Autopilot::Look() != Autopilot::Outcome::Playing;
        });
        return Autopilot::Look();
    }
};

TEST(ReusedMonsters, EveryKindHandedOutAgainWaitsForTheNextFrameAsAFreshCopyDoes) {
    for (std::string_view id : MonsterIds()) {
        SCOPED_TRACE(std::string(id));
        OneKind run(id, 1);
        run.h.driver.SetAutoplay(true);
        int handedOut = 0, stepped = 0, firstStepped = 0;
        const Autopilot::Outcome end = run.Play(
            [&](size_t i) {
                const Transform& t = run.copies[i]->transform();
                ++handedOut;
                if (t.position() == run.notes[i]->position && t.rotation() == run.notes[i]->rotation) return;
                if (stepped++ == 0) firstStepped = run.notes[i]->times;
            },
            [] {});
        EXPECT_EQ(end, Autopilot::Outcome::Ended);
        for (const PutOut* n : run.notes) EXPECT_GE(n->times, 2);
        EXPECT_EQ(stepped, 0) << "of " << handedOut << " hand-outs moved in the frame they were put out, the "
                              << "first on a copy's hand-out " << firstStepped;
    }
}

// The siren that comes back into the runner's lane, as a player who does not swipe meets it: it
// creeps up hidden from where a fresh one starts and shows itself with its reveal after exactly its
// tt seconds of creeping.
TEST(ReusedMonsters, ASirenBackInTheRunnersLaneCreepsHiddenAndRevealsAsAFreshOneDoes) {
    int reusedRevealed = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OneKind run("sirenhead", seed);
        SwipeController& runner = *SwipeController::Instance;
        std::vector<long long> hiding(run.copies.size(), -1);  // since the frame it came into the lane
        auto siren = [&](size_t i) -> Sirenhead& { return *run.copies[i]->GetComponent<Sirenhead>(); };
        run.Play(
            [&](size_t i) {
                Sirenhead& sh = siren(i);
                EXPECT_NEAR(sh.transform().position().z - runner.camPos.z, 27, 1e-3f);
                EXPECT_FALSE(sh.r.visible());
                EXPECT_EQ(sh.asr->clip, sh.clips[0]);
                EXPECT_TRUE(sh.asr->isPlaying());
                if (std::fabs(sh.transform().position().x - runner.transform().position().x) > 0.5f) return;
                hiding[i] = run.h.world().time().frameCount;
            },
            [&] {
                for (size_t i = 0; i < hiding.size(); ++i) {
                    Sirenhead& sh = siren(i);
                    if (hiding[i] < 0 || !sh.r.visible()) continue;
                    EXPECT_EQ(run.h.world().time().frameCount - hiding[i], std::lround(sh.tt * 60));
                    EXPECT_EQ(sh.asr->clip, sh.clips[1]);
                    EXPECT_TRUE(sh.asr->isPlaying());
                    reusedRevealed += run.notes[i]->times > 1;
                    hiding[i] = -1;
                }
            });
    }
    EXPECT_GT(reusedRevealed, 0);
}

}  // namespace
}  // namespace dl
