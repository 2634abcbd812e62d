// How a pickup looks while it waits in the corridor: it turns and bobs in view, and out of the
// camera's sight (behind it, or past the end of the fog) its pose is left alone, to come into view
// exactly as one that was in view all along.
#include <gtest/gtest.h>

#include <utility>

#include "content/models/Pickups.h"
#include "corridor/PoolManager.h"
#include "engine/GameObject.h"
#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerScene;

struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Transform& t) {
    return {t.localPosition(), t.localRotation()};
}

// A coin out `ahead` of the standing camera for 40 frames, then 10 ahead for 5: whether it stood
// still the while, and how it stands at the end.
std::pair<bool, Pose> Watch(float ahead) {
    RunnerScene scene;
    scene.Step();
    scene.runner->StopRunning();
    const float eye = scene.camera->transform().position().z;
    PoolManager& pools = *PoolManager::Instance;
    const int32_t key = RunnerScene::KeyOf(content::Coin());
    pools.Reuse(key, {2.5f, 0, eye + ahead});
    GameObject& coin = *pools.pool.at(key).back();
    const Transform& visual = *coin.transform().Find("Visual");
    scene.Step();
    const Pose first = PoseOf(visual);
    scene.Step(40);
    const bool still = PoseOf(visual) == first;
    coin.transform().SetPosition({2.5f, 0, eye + 10});
    scene.Step(5);
    return {still, PoseOf(visual)};
}

TEST(Spin, APickupOutOfSightKeepsItsPoseAndComesIntoViewAsOneInViewAllAlong) {
    const auto [stillInView, inView] = Watch(10);
    EXPECT_FALSE(stillInView);  // it turns and bobs where it can be seen
    struct Case {
        const char* where;
        float ahead;
    } cases[] = {{"behind the camera", -5}, {"past the end of the fog", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto [still, pose] = Watch(c.ahead);
        EXPECT_TRUE(still);
        EXPECT_EQ(pose, inView);
    }
}

}  // namespace
}  // namespace dl
