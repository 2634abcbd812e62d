#include <gtest/gtest.h>

#include <vector>

#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerScene;

// Drives the runner's z by hand and writes down every tile the track generator lays.
class Track : public ::testing::Test {
protected:
    struct Laid {
        GameObject* copy;
        float z;        // where it went
        float runnerZ;  // where the runner was in that frame
    };

    RunnerScene scene;
    std::vector<GameObject*> copies;  // the two track tiles, then the end tile
    std::vector<Vector3> lastPos;
    std::vector<bool> lastActive;
    std::vector<Laid> laid;

    void SetUp() override {
        scene.runner->StopRunning();  // only PlaceAt moves it
        scene.Step();                 // start-up lays the first tile
        auto& pool = PoolManager::Instance->pool;
        for (GameObject* g : pool.at(scene.KeyOf(scene.trackTile))) copies.push_back(g);
        copies.push_back(pool.at(scene.KeyOf(scene.endTile)).front());
        Snapshot();
    }

    void Snapshot() {
        lastPos.clear();
        lastActive.clear();
        for (GameObject* g : copies) {
            lastPos.push_back(g->transform().position());
            lastActive.push_back(g->activeSelf());
        }
    }
    void StepAt(float z) {
        scene.PlaceAt(z);
        scene.Step();
        for (size_t i = 0; i < copies.size(); ++i) {
            GameObject* g = copies[i];
            if (g->transform().position() != lastPos[i] || (g->activeSelf() && !lastActive[i]))
                laid.push_back({g, g->transform().position().z, z});
        }
        Snapshot();
    }
    GameObject* TileAt(float z) const {
        for (const Laid& l : laid)
            if (l.z == z) return l.copy;
        return nullptr;
    }
    int ActiveTracks() const { return copies[0]->activeSelf() + copies[1]->activeSelf(); }
};

TEST_F(Track, StartsWithOneTrackTileAtZeroAndTheEndTileInReserve) {
    EXPECT_EQ(ActiveTracks(), 1);
    GameObject* first = copies[0]->activeSelf() ? copies[0] : copies[1];
    EXPECT_EQ(first->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(first->transform().rotation(), Quaternion::identity());
    EXPECT_FALSE(copies[2]->activeSelf());
    EXPECT_EQ(PoolManager::Instance->pool.at(scene.KeyOf(scene.trackTile)).size(), 2u);
    auto* gen = scene.world.FindObjectOfType<TileGenerator>();
    EXPECT_EQ(gen->zPos, 40);
}

TEST_F(Track, LaysEachTileThirtyAheadThenTheEndTileOnceAt4000) {
    GameObject* first = copies[0]->activeSelf() ? copies[0] : copies[1];
    for (int z = 1; z <= 4100; ++z) StepAt(static_cast<float>(z));

    // A tile at 40k goes down in the first frame the runner is past 40k - 30.
    ASSERT_GE(laid.size(), 4u);
    EXPECT_EQ(laid[0].z, 40);
    EXPECT_EQ(laid[0].runnerZ, 11);
    EXPECT_EQ(laid[1].z, 80);
    EXPECT_EQ(laid[1].runnerZ, 51);
    EXPECT_EQ(laid[1].copy, first);  // the copy that lay 80 units back moves to the front
    EXPECT_EQ(laid[2].z, 120);
    EXPECT_EQ(laid[2].runnerZ, 91);

    ASSERT_EQ(laid.size(), 99u + 1u);  // 40 .. 3960, then the end tile
    const Laid& lastTrack = laid[98];
    EXPECT_EQ(lastTrack.z, 3960);
    EXPECT_EQ(lastTrack.runnerZ, 3931);
    const Laid& endTile = laid.back();
    EXPECT_EQ(endTile.copy, copies[2]);
    EXPECT_EQ(endTile.z, 4000);
    EXPECT_EQ(endTile.runnerZ, 3951);
    for (size_t i = 0; i + 1 < laid.size(); ++i) EXPECT_NE(laid[i].copy, copies[2]) << i;

    auto* gen = scene.world.FindObjectOfType<TileGenerator>();
    EXPECT_TRUE(gen->finish);
    EXPECT_EQ(gen->zPos, 4000);
}

TEST_F(Track, RunnerThatJumpsAheadIsCaughtUpOneTilePerFrame) {
    StepAt(200);
    StepAt(200);
    StepAt(200);
    StepAt(200);
    StepAt(200);
    StepAt(200);
    ASSERT_EQ(laid.size(), 5u);
    for (size_t i = 0; i < laid.size(); ++i) EXPECT_EQ(laid[i].z, 40.0f * static_cast<float>(i + 1));
}

TEST_F(Track, TileSwitchedOffBehindTheRunnerComesBackOnWhenLaidAgain) {
    GameObject* first = copies[0]->activeSelf() ? copies[0] : copies[1];
    StepAt(11);
    first->SetActive(false);  // as its lane display does once it is 40 behind
    Snapshot();
    StepAt(51);
    EXPECT_EQ(TileAt(80), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(ActiveTracks(), 2);
}

}  // namespace
}  // namespace dl
