// What a player sees and hears of a door: the clunk when the lanes lock, and both leaves swinging
// open away from the runner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AudioSource.h"
#include "tests/tasks/TrackFixture.h"

namespace dl {
namespace {

using testing::TileParts;
using testing::TrackOptions;
using testing::TrackScene;

AudioSource& LockSound(const TileParts& t) {
    GameObject* line = nullptr;
    for (Transform* c : t.doorObject->transform().children())
        if (c->gameObject().name == "LockLine") line = &c->gameObject();
    EXPECT_NE(line, nullptr);
    return *line->GetComponent<AudioSource>();
}

TEST(DoorCue, TheLockClunksOnceWhenTheLanesLock) {
    TrackScene scene;
    TileParts& t = scene.LayTile(0);
    scene.Step();
    AudioSource& lock = LockSound(t);
    EXPECT_FALSE(lock.isPlaying());
    EXPECT_EQ(lock.plays(), 0u);

    scene.Pass(t);
    EXPECT_TRUE(lock.isPlaying());
    EXPECT_EQ(lock.plays(), 1u);
    scene.Step(30);
    EXPECT_EQ(lock.plays(), 1u) << "the clunk repeats while the door stays locked";
}

TEST(DoorCue, ASilentDoorLocksWithoutAClunk) {
    TrackOptions o;
    o.doorSounds = false;
    TrackScene scene(o);
    TileParts& t = scene.LayTile(0);
    scene.Step();
    scene.Pass(t);
    EXPECT_TRUE(t.door->played);
    EXPECT_EQ(LockSound(t).plays(), 0u);
}

// Where the free edge of a leaf points, in the world: the left leaf reaches right from its hinge on
// the left wall, the right leaf left from the right wall.
Vector3 EdgeDirection(const Transform& leaf, float side) {
    return leaf.rotation() * Vector3{side, 0, 0};
}

TEST(DoorLeaves, BothLeavesSwingOpenAwayFromTheRunner) {
    TrackScene scene;
    TileParts& t = scene.LayTile(0);
    scene.Step();
    Transform* left = t.doorObject->transform().Find("LeafL");
    Transform* right = t.doorObject->transform().Find("LeafR");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Closed, the leaves lie across the corridor.
    EXPECT_NEAR(EdgeDirection(*left, 1).z, 0, 1e-4);
    EXPECT_NEAR(EdgeDirection(*right, -1).z, 0, 1e-4);

    scene.Pass(t);
    scene.Step(60);
    const Vector3 l = EdgeDirection(*left, 1), r = EdgeDirection(*right, -1);
    // The runner comes along +z: an open leaf points on, past its hinge, not back at the runner.
    EXPECT_GT(l.z, 0.9f);
    EXPECT_GT(r.z, 0.9f);
    // And the two are mirror images of each other.
    EXPECT_NEAR(l.x, -r.x, 1e-4);
    EXPECT_NEAR(l.z, r.z, 1e-4);
}

}  // namespace
}  // namespace dl
