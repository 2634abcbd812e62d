/*
 * Takes objects from template to teardown: copying a template, swapping scenes, and looking
 * objects up by tag. The tests that load scenes register a builder callback per scene index, call
 * LoadScene and Step, and then read the outcome through Find, activeSceneIndex or a Ref. Every
 * test declares its preferences before the world made from them, so that they are destroyed after
 * it.
 */
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "tests/support/Recorder.h"

namespace dl {
namespace {

// A component that refers to another part of its own object, as authored in a template.
struct Holder : Component {
    // Points at a child of the same object, so in a copy it has to lead to that copy's own child.
    GameObject* part = nullptr;
};

TEST(Prefab, CopiesAreNamedStandAtTheTemplateAndOwnTheirParts) {
    MemoryPreferences prefs;
    World world(prefs);
    Prefab tile(
        "tile",
        [](GameObject& root) {
            auto& door = root.AddChild("door");
            // Under the template's half turn about y, local z 30 points to world -z, so the door
            // of a copy at z 3 stands at 3 - 30 = -27.
            door.transform().SetLocalPosition({0, 0, 30});
            root.AddComponent<Holder>()->part = &door;
        },
        {1, 2, 3}, Quaternion::Euler(0, 180, 0));
    GameObject* a = world.Instantiate(tile);
    GameObject* b = world.Instantiate(tile);
    EXPECT_EQ(a->name, "tile(Clone)");
    // "(Clone)" has seven characters: 11 for the copy's name less 4 for "tile".
    EXPECT_EQ(a->name.size() - tile.name.size(), 7u);
    EXPECT_EQ(a->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(a->transform().eulerAngles().y, 180, 1e-3);
    auto* ha = a->GetComponent<Holder>();
    auto* hb = b->GetComponent<Holder>();
    EXPECT_EQ(ha->part->transform().parent(), &a->transform());
    EXPECT_EQ(hb->part->transform().parent(), &b->transform());
    EXPECT_NE(ha->part, hb->part);
    // The child is authored relative to the copy, which is turned round.
    EXPECT_NEAR(ha->part->transform().position().z, 3 - 30, 1e-3);
    EXPECT_NE(tile.GetInstanceID(), a->GetInstanceID());
}

TEST(Scene, ObjectMarkedToSurviveOutlivesALoadAndTheRestIsDestroyed) {
    MemoryPreferences prefs;
    testing::Journal j;  // outlives the world, whose teardown still tells its components
    World world(prefs);
    world.RegisterScene(0, "menu", [&](World& w) {
        auto& keep = w.CreateObject("keep");
        keep.AddComponent<testing::Recorder>(j, "keep");
        w.DontDestroyOnLoad(keep);
        w.CreateObject("menuOnly").AddComponent<testing::Recorder>(j, "menuOnly");
    });
    world.RegisterScene(1, "run", [&](World& w) { w.CreateObject("runOnly"); });
    world.LoadScene(0);
    // A Ref turns false once its object is destroyed, so both can be tested after the load without
    // touching a dead object.
    Ref<GameObject> keep(world.Find("keep"));
    Ref<GameObject> menuOnly(world.Find("menuOnly"));
    world.Step();
    // Called between frames, the load takes effect at once: the checks follow with no Step.
    world.LoadScene(1);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(menuOnly);
    EXPECT_EQ(j.Count("keep.OnDestroy"), 0u);
    EXPECT_EQ(j.Count("menuOnly.OnDestroy"), 1u);
    EXPECT_NE(world.Find("runOnly"), nullptr);
    EXPECT_EQ(world.activeSceneIndex(), 1);
    EXPECT_EQ(world.activeSceneName(), "run");
}

TEST(Scene, LoadRequestedDuringAFrameHappensAtItsEnd) {
    MemoryPreferences prefs;
    World world(prefs);
    struct Loader : Component {
        // Runs inside Step, on an object of the very scene that is to be replaced, so the swap has
        // to wait until the frame's updates are over.
        void Update() override { world().LoadScene(1); }
    };
    world.RegisterScene(0, "a", [](World& w) { w.CreateObject("loader").AddComponent<Loader>(); });
    world.RegisterScene(1, "b", [](World& w) { w.CreateObject("b"); });
    world.LoadScene(0);
    world.Step();
    EXPECT_EQ(world.activeSceneIndex(), 1);
    EXPECT_EQ(world.Find("loader"), nullptr);
}

TEST(Scene, BackgroundLoadTakesSeveralFramesAndCanBeAwaited) {
    MemoryPreferences prefs;
    World world(prefs);
    struct AsyncLoader : Component {
        int* frames = nullptr;
        void Start() override { StartCoroutine(Load()); }
        Routine Load() {
            auto op = world().LoadSceneAsync(1);
            while (!op->isDone()) {
                ++*frames;
                // Gives control back to the world; without it the loop would hold the frame and
                // the load could not move on.
                co_await NextFrame{};
            }
        }
    };
    int frames = 0;
    // The counter is set after AddComponent returns, so the coroutine must not reach its loop
    // before then.
    world.RegisterScene(0, "a",
                        [&](World& w) { w.CreateObject("l").AddComponent<AsyncLoader>()->frames = &frames; });
    world.RegisterScene(1, "b", [](World& w) { w.CreateObject("b"); });
    world.LoadScene(0);
    int steps = 0;
    // The bound of 100 makes a load that never ends fail the test instead of hanging it.
    while (world.activeSceneIndex() != 1 && steps < 100) {
        world.Step();
        ++steps;
    }
    EXPECT_EQ(world.activeSceneIndex(), 1);
    EXPECT_GE(steps, 2);
    EXPECT_GE(frames, 2);
    EXPECT_NE(world.Find("b"), nullptr);
}

TEST(Scene, FindWithTagSeesOnlyActiveObjects) {
    MemoryPreferences prefs;
    World world(prefs);
    auto& cam = world.CreateObject("cam");
    cam.tag = "MainCamera";
    EXPECT_EQ(world.FindWithTag("MainCamera"), &cam);
    cam.SetActive(false);
    EXPECT_EQ(world.FindWithTag("MainCamera"), nullptr);
}

}  // namespace
}  // namespace dl
