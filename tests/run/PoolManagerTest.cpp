#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "corridor/PoolManager.h"
#include "engine/World.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

// Remembers where its object stood each time it was switched on.
struct PlaceProbe : Component {
    std::vector<Vector3> seenAt;
    void OnEnable() override { seenAt.push_back(transform().position()); }
};

class Pool : public ::testing::Test {
protected:
    Prefab monster{"alien", [](GameObject& g) { g.AddComponent<PlaceProbe>(); }, {0, 0, -50}};
    testing::SceneHarness scene;
    World& world = scene.world;
    PoolManager* pool = nullptr;
    int32_t key = monster.GetInstanceID();

    void SetUp() override {
        scene.LoadScene([this](World& w) { pool = w.CreateObject("Pool").AddComponent<PoolManager>(); });
    }
    std::deque<GameObject*>& copies() { return pool->pool.at(key); }
    static float Z(GameObject* g) { return g->transform().position().z; }
};

TEST_F(Pool, RegistersItselfAndCopiesStartInactiveAtTheTemplate) {
    EXPECT_EQ(PoolManager::Instance.get(), pool);
    pool->CreatePool(monster, 2);
    ASSERT_EQ(copies().size(), 2u);
    for (GameObject* c : copies()) {
        EXPECT_FALSE(c->activeSelf());
        EXPECT_EQ(c->name, "alien(Clone)");
        EXPECT_EQ(c->transform().parent(), nullptr);
        EXPECT_EQ(Z(c), -50);
    }
    // A later pool replaces the earlier one as the scene's pool.
    auto* second = world.CreateObject("Pool2").AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::Instance.get(), second);
}

TEST_F(Pool, HandsCopiesOutInStrictRotationEvenWhileInUse) {
    pool->CreatePool(monster, 2);
    GameObject* first = copies()[0];
    GameObject* second = copies()[1];
    pool->Reuse(key, Vector3{0, 0, 10});
    pool->Reuse(key, Vector3{0, 0, 20});
    pool->Reuse(key, Vector3{0, 0, 30});
    // The third request moved the first copy away from where the first one put it.
    EXPECT_EQ(Z(first), 30);
    EXPECT_EQ(Z(second), 20);
    EXPECT_TRUE(first->activeSelf());
    // Switched on when made and by the first Reuse; the third only moved it.
    EXPECT_EQ(first->GetComponent<PlaceProbe>()->seenAt.size(), 2u);
    EXPECT_EQ(copies()[0], second);
}

TEST_F(Pool, CreatingTwiceKeepsTheFirstSet) {
    pool->CreatePool(monster, 2);
    std::deque<GameObject*> before = copies();
    size_t objects = world.objects().size();
    pool->CreatePool(monster, 5);
    EXPECT_EQ(copies(), before);
    EXPECT_EQ(world.objects().size(), objects);
}

TEST_F(Pool, DestroyObjSwitchesEveryCopyOffAndKeepsTheOrder) {
    pool->CreatePool(monster, 3);
    pool->Reuse(key, Vector3{0, 0, 10});
    pool->Reuse(key, Vector3{0, 0, 20});
    std::deque<GameObject*> order = copies();
    pool->DestroyObj(key);
    for (GameObject* c : copies()) EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(copies(), order);
    // On an all-inactive pool it changes nothing: the next copy out is the one it would have been.
    pool->DestroyObj(key);
    pool->Reuse(key);
    EXPECT_TRUE(order[0]->activeSelf());
    EXPECT_EQ(Z(order[0]), -50);
}

TEST_F(Pool, PositionFormPlacesBeforeActivationRotationFormAfter) {
    pool->CreatePool(monster, 2);
    GameObject* a = copies()[0];
    GameObject* b = copies()[1];
    pool->Reuse(key, Vector3{1, 0, 40});
    pool->Reuse(key, Vector3{2, 0, 80}, Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(a->GetComponent<PlaceProbe>()->seenAt.back(), (Vector3{1, 0, 40}));
    // Switched on where the template left it, and only then moved and turned.
    EXPECT_EQ(b->GetComponent<PlaceProbe>()->seenAt.back(), (Vector3{0, 0, -50}));
    EXPECT_EQ(b->transform().position(), (Vector3{2, 0, 80}));
    EXPECT_NEAR(b->transform().eulerAngles().y, 180, 1e-3);
}

TEST_F(Pool, UnknownKeyOrEmptyPoolFailsBeforeChangingAnything) {
    EXPECT_THROW(pool->Reuse(key, Vector3{0, 0, 1}), std::out_of_range);
    EXPECT_THROW(pool->Reuse(key, Vector3{0, 0, 1}, Quaternion::identity()), std::out_of_range);
    EXPECT_THROW(pool->Reuse(key), std::out_of_range);
    EXPECT_THROW(pool->DestroyObj(key), std::out_of_range);
    EXPECT_TRUE(pool->pool.empty());

    pool->CreatePool(monster, 0);
    EXPECT_THROW(pool->Reuse(key), std::out_of_range);
    EXPECT_NO_THROW(pool->DestroyObj(key));
    EXPECT_TRUE(copies().empty());
}

}  // namespace
}  // namespace dl
