// The authored content in play: the run's panels and buttons, the timeline of gate, door and spawn
// on the track, and the monster and pickup templates against the runner's own trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "content/models/Pickups.h"
#include "corridor/Lanes.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Render.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "monsters/Kinds.h"
#include "run/SwipeController.h"
#include "tasks/EnemyGenerator.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

struct Playthrough : testing::GameHarness {
    // The play count is stored before a test picks its start scene. A count of 3 makes a returning
    // player, so the first-run hint stays hidden.
    Playthrough(uint64_t seed, int played) : GameHarness(seed) { prefs.SetInt("played", played); }
    // Any null from the lookup counts as hidden, so names in a hidden list must match the scene's
    // own spelling to mean anything.
    bool Shown(const char* name) { return world().Find(name) != nullptr; }
};

TEST(RunScene, StartsWithOnlyTheRunningHudAndItsButtonsPauseResumeAndLeave) {
    Playthrough s(5, 3);
    s.driver.SetStartScene(1);
    s.Run("frames 1");
    for (const char* shown : {"Score", "Best", "Coins", "HealthPanel", "Pause"})
        EXPECT_TRUE(s.Shown(shown)) << shown;
    for (const char* hidden : {"MenuPanel", "ResultFrame", "Continue", "Bronze", "Silver", "Gold", "Tutorial",
                               "Ending", "Loading"})
        EXPECT_FALSE(s.Shown(hidden)) << hidden;

    // Valid only while the run scene lives, so nothing reads it after the click on Menu below.
    const SwipeController& runner = *SwipeController::Instance;
    s.Run("click Pause");
    EXPECT_EQ(runner.forwardSpeed, 0);
    EXPECT_TRUE(s.Shown("Back"));
    EXPECT_FALSE(s.Shown("Shop"));
    EXPECT_FALSE(s.Shown("Pause"));
    s.Run("click Back");
    EXPECT_EQ(runner.forwardSpeed, SwipeController::kRunSpeed);
    EXPECT_FALSE(s.Shown("MenuPanel"));

    s.Run("click Pause\nclick Menu");
    EXPECT_TRUE(s.Shown("Loading"));
    // The loading panel is up at once, but the scene changes some frames later, hence the wait of
    // up to 120 frames.
    auto inMenu = [&] { return s.world().activeSceneIndex() == 0; };
    EXPECT_TRUE(s.StepUntil(120, inMenu, "the menu scene"));
    EXPECT_TRUE(s.Shown("Start"));
}

// Every gate finds the monsters of the previous door behind the runner, the lanes stay open long
// enough to read and swipe, and the first task comes before the first door.
TEST(Track, EachDoorsMonstersAreMetBeforeTheNextGateAndTheLanesStayOpenLongEnough) {
    // One bit per task kind: a run of type n sets bit n, and the closing check wants exactly bits
    // 0, 1 and 2.
    int kinds = 0;
    for (uint64_t seed : {1, 2, 5, 8}) {  // a phrase, a colour, a number and a letter run
        Playthrough s(seed, 3);
        s.driver.SetStartScene(1);
        s.driver.SetAutoplay(true);
        s.Run("frames 1");
        const SwipeController& runner = *SwipeController::Instance;
        kinds |= 1 << static_cast<int>(runner.generator->gameType());

        // The lock state of the previous frame. Comparing it with the current one finds the single
        // frame in which the lanes open or close.
        bool wasLocked = runner.locking;
        float openedAt = 0;
        int gates = 0, spawnsSeen = 0;
        // Stops short of the level's end, beyond z = 4040. The frame limit, 14 minutes at 60
        // frames a second, makes a stalled run fail the gate count below instead of looping
        // forever.
        while (runner.camPos.z < 3900 && s.driver.frames() < 60 * 60 * 14) {
            s.driver.Step(1);
            if (wasLocked && !runner.locking) {
                ++gates;
                openedAt = runner.camPos.z;
                if (gates == 1) {
                    EXPECT_LT(openedAt, 8) << "the first task must come before the first door";
                }
                for (const auto& o : s.world().objects()) {
                    // Inactive objects are skipped, since a pooled monster that is not in play may
                    // rest at any position.
                    if (!o->activeInHierarchy() || (o->tag != "Ghost" && o->tag != "FadeEnemy")) continue;
                    ++spawnsSeen;
                    // The runner moves towards greater z, so a smaller z is behind it.
                    EXPECT_LT(o->transform().position().z, runner.camPos.z)
                        << o->name << " still ahead at the gate near z = " << runner.camPos.z << ", seed "
                        << seed;
                }
            } else if (!wasLocked && runner.locking && gates > 0) {
                // Distance stands in for time: covering 1.5 times the run speed takes 1.5 seconds.
                // The check waits for a first gate, because before it openedAt holds no real
                // opening.
                EXPECT_GT(runner.camPos.z - openedAt, 1.5f * SwipeController::kRunSpeed)
                    << "lanes open for less than 1.5 s near z = " << openedAt;
            }
            // Must stay last in the loop, after both comparisons have used the old value.
            wasLocked = runner.locking;
        }
        EXPECT_GT(gates, 95) << "seed " << seed;
        // Most copies have retired by the next gate; these are the slow ones still behind the runner.
        EXPECT_GT(spawnsSeen, 25) << "seed " << seed;
        // Full health at the end shows that the autopilot took no lasting harm on the way.
        EXPECT_EQ(runner.health, 100) << "seed " << seed;
    }
    EXPECT_EQ(kinds, 0b111) << "the seeds no longer cover every task kind";
}

// The runner's trigger as the run scene authors it, carried to a lane at running height.
struct RunnerBody {
    // Owns the world that the collider below lives in, so the pointer is good only as long as this
    // member.
    Playthrough s{1, 3};
    Collider* body = nullptr;
    RunnerBody() {
        s.driver.SetStartScene(1);
        // Booting has to come before the next line, as the running scene is what provides the
        // controller instance.
        s.driver.Boot();
        body = SwipeController::Instance->GetComponent<Collider>();
    }
    // Sets the position directly and steps no frame, so an overlap can be tested straight
    // afterwards without the runner moving on.
    void PutInLane(int lane, float z) { body->transform().SetPosition({lanes::X(lane), 1, z}); }
};

TEST(Templates, EachMonsterIsNamedByItsIdAndCanBeTouchedInItsOwnLaneOnly) {
    RunnerBody rb;
    ASSERT_TRUE(rb.body && rb.body->body);
    auto all = MonsterTemplates();
    ASSERT_EQ(all.size(), 18u);
    const auto& spawnerList = EnemyGenerator::Instance->enemies;
    // Both lists hold pointers, so this demands the same template objects in the same order, not
    // just equal names.
    EXPECT_EQ(spawnerList, all);
    for (const Prefab* p : all) {
        // These three end a run at one touch and carry a tag of their own; the rest share the
        // common one.
        const bool fades = p->name == "sirenhead" || p->name == "mum" || p->name == "slenderman";
        GameObject* copy = rb.s.world().Instantiate(*p, {0, 0, 500}, p->rotation);
        // Some kinds place themselves at enable; the collider is what is looked at here.
        copy->transform().SetPosition({0, 0, 500});
        EXPECT_EQ(copy->name, p->name + "(Clone)");
        EXPECT_EQ(copy->tag, fades ? "FadeEnemy" : "Ghost") << p->name;
        std::vector<MeshRenderer*> parts;
        copy->GetComponentsInChildren(parts);
        EXPECT_GE(parts.size(), 5u) << p->name << " needs a shape of its own";
        auto* anim = copy->GetComponent<Animator>();
        ASSERT_TRUE(anim) << p->name;
        // The names must match the animator's parameters letter for letter, "atack" included.
        for (const char* param : {"atack", "type", "run", "jump"})
            EXPECT_NO_THROW(anim->SetInteger(param, 0));

        const Collider* c = copy->GetComponent<Collider>();
        ASSERT_TRUE(c) << p->name;
        // The copy stands at x = 0, the middle lane, so lane 1 must touch it and lanes 0 and 2
        // must miss.
        for (int lane = 0; lane < 3; ++lane) {
            rb.PutInLane(lane, 500);
            EXPECT_EQ(rb.body->Overlaps(*c), lane == 1) << p->name << " with the runner in lane " << lane;
        }
        // Looking the name up must lead back to the very same template, while an unknown name
        // gives null.
        EXPECT_EQ(MonsterTemplate(p->name), p);
    }
    EXPECT_EQ(MonsterTemplate("Banshee"), nullptr);
}

TEST(Templates, PickupsCarryTheirTagsAndAreTakenInTheirLane) {
    RunnerBody rb;
    struct Case {
        // A reference, so the later comparisons by address and this case speak of the same
        // template object.
        const Prefab& p;
        const char* tag;
    };
    for (const Case& c : {Case{content::Medkit(), "Med"}, Case{content::Coin(), "Coin"}}) {
        // x = 2.5 is the right-hand lane, number 2: the runner touches the pickup there and misses
        // it from lane 1 at the same z.
        GameObject* copy = rb.s.world().Instantiate(c.p, {2.5f, 0, 300}, {});
        EXPECT_EQ(copy->tag, c.tag);
        const Collider* col = copy->GetComponent<Collider>();
        ASSERT_TRUE(col);
        rb.PutInLane(2, 300);
        EXPECT_TRUE(rb.body->Overlaps(*col)) << c.tag;
        rb.PutInLane(1, 300);
        EXPECT_FALSE(rb.body->Overlaps(*col)) << c.tag;
    }
    const auto& items = EnemyGenerator::Instance->items;
    ASSERT_EQ(items.size(), 2u);
    // Compared by address and by position: the medkit comes first, the coin second.
    EXPECT_EQ(items[0], &content::Medkit());
    EXPECT_EQ(items[1], &content::Coin());
}

}  // namespace
}  // namespace dl
