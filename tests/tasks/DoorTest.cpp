/*
 * Drives a door through the track fixture and checks what a contact causes: the lane lock, the
 * creak, the opening and the spawn request that comes with it. The tests that touch a door lay a
 * tile and step once before the runner passes, so the door has started and its first lock is
 * already done. Spawning is judged from outside, by the monsters that become active and the random
 * draws used.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "tests/tasks/TrackFixture.h"

namespace dl {
namespace {

using testing::TileParts;
using testing::TrackOptions;
using testing::TrackScene;

constexpr int kFrames = 60;

TEST(Door, FirstFrameLocksTheLanesWhereverTheRunnerIs) {
    TrackScene scene;
    // Far down the track, so the lock cannot come from a contact.
    scene.LayTile(500);
    EXPECT_FALSE(scene.runner->locking);
    scene.Step();
    EXPECT_TRUE(scene.runner->locking);
}

TEST(Door, SoundsAndOpensOncePerEnable) {
    TrackScene scene;
    TileParts& t = scene.LayTile(0);
    scene.Step();
    AudioSystem& audio = scene.world.audio();
    const size_t before = audio.count();

    // The first frame left the lanes locked; unlocking makes the lock seen below the contact's
    // own.
    RunnerStage::Unlock(*scene.runner);
    scene.Pass(t);
    EXPECT_TRUE(scene.runner->locking);
    EXPECT_TRUE(t.door->played);
    ASSERT_EQ(audio.count(), before + 1);
    EXPECT_EQ(audio.recent(0).clip, &clips::kDoorCreak);
    EXPECT_EQ(audio.recent(0).position, t.doorObject->transform().position());
    EXPECT_FLOAT_EQ(audio.recent(0).volume, 0.3f);
    EXPECT_EQ(t.anim->GetInteger("start"), 1);

    // A second contact, whoever makes it, does nothing: not even the lock.
    RunnerStage::Unlock(*scene.runner);
    scene.Pass(t);
    EXPECT_FALSE(scene.runner->locking);
    EXPECT_EQ(audio.count(), before + 1);

    // Laid again by the pool: armed and closed.
    t.root->SetActive(false);
    // Switching the tile off and on enables the door again, which clears played and the animator's
    // "start".
    t.root->SetActive(true);
    EXPECT_FALSE(t.door->played);
    EXPECT_EQ(t.anim->GetInteger("start"), 0);
    scene.Pass(t);
    EXPECT_TRUE(scene.runner->locking);
    EXPECT_EQ(audio.count(), before + 2);
}

TEST(Door, OpeningAsksForOneSpawnWhileTheScoreIsBelow100) {
    TrackScene scene;
    scene.task->Set(GameType::Text, {1, 0, 0});
    TileParts& t = scene.LayTile(0);
    scene.Step();
    scene.runner->s = 50;
    scene.RunnerAt(10);
    scene.world.random().Script({0, 0});  // first unlocked kind, no pickup

    scene.Pass(t);
    EXPECT_TRUE(scene.ActiveMonsters().empty());  // the request comes with the opening, not the contact
    scene.Step(kFrames);
    // The pattern has two lanes marked 0, so a single request places two monsters.
    EXPECT_EQ(scene.ActiveMonsters().size(), 2u);
    EXPECT_EQ(scene.world.random().scriptedLeft(), 0u);
}

TEST(Door, SilentDoorLocksButNeitherSoundsNorOpens) {
    TrackOptions o;
    o.doorSounds = false;
    TrackScene scene(o);
    scene.task->Set(GameType::Text, {1, 0, 0});
    TileParts& t = scene.LayTile(0);
    scene.Step();
    scene.runner->s = 50;
    const size_t sounds = scene.world.audio().count();
    const auto draws = scene.world.random().draws();

    RunnerStage::Unlock(*scene.runner);
    scene.Pass(t);
    // Twice the wait in which an opening door's spawn is seen, so a late request would show here.
    scene.Step(2 * kFrames);
    EXPECT_TRUE(scene.runner->locking);
    EXPECT_TRUE(t.door->played);
    EXPECT_EQ(scene.world.audio().count(), sounds);
    EXPECT_EQ(t.anim->GetInteger("start"), 0);
    EXPECT_EQ(t.anim->currentStateName(), "Closed");
    EXPECT_EQ(scene.world.random().draws(), draws);  // no spawn was asked for
    EXPECT_TRUE(scene.ActiveMonsters().empty());
}

TEST(Door, CreateWritesTheRequestFromTheScore) {
    struct Case {
        float score;
        bool request;
    };
    // The limit is strict: 99.9 still asks, exactly 100 does not. As the flag starts out true, the
    // last two cases show that Create clears it and does not merely leave it alone.
    const Case cases[] = {{0, true}, {99.9f, true}, {100, false}, {250, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        TrackScene scene;
        TileParts& t = scene.LayTile(0);
        scene.Step();
        scene.spawner->generate = true;  // an earlier door's request, still pending
        scene.runner->s = c.score;
        t.door->Create(0);
        EXPECT_EQ(scene.spawner->generate, c.request);
    }
}

}  // namespace
}  // namespace dl
