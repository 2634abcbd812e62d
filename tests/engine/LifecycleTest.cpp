#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "tests/support/Recorder.h"

namespace dl {
namespace {

using testing::Journal;
using testing::Recorder;
using Lines = std::vector<std::string>;

struct LifecycleTest : ::testing::Test {
    MemoryPreferences prefs;
    Journal j;  // outlives the world, whose teardown still tells its components
    World world{prefs};
};

TEST_F(LifecycleTest, SceneObjectsAwakeAndEnableInCreationOrderThenStartBeforeFirstUpdate) {
    world.RegisterScene(0, "s", [&](World& w) {
        auto& a = w.CreateObject("a");
        // The last argument makes the recorder log its updates too; without it they are only
        // counted in its updates field.
        a.AddComponent<Recorder>(j, "a", true);
        auto& b = w.CreateObject("b");
        b.AddComponent<Recorder>(j, "b", true);
        // Scene-authored wiring happens before any step runs.
        EXPECT_TRUE(j.lines.empty());
    });
    world.LoadScene(0);
    // Each object finishes its own Awake and OnEnable before the next one wakes; the two steps are
    // not run as separate passes over the scene.
    EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    j.lines.clear();
    world.Step();
    // Start is a pass of its own: b has started before a gets its first Update, so an Update may
    // rely on what any other object of the scene set up in Start.
    EXPECT_EQ(j.lines, (Lines{"a.Start", "b.Start", "a.Update", "b.Update"}));
    j.lines.clear();
    world.Step();
    EXPECT_EQ(j.lines, (Lines{"a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivationAndStartsNextFrame) {
    auto& go = world.CreateObject("late");
    // Switched off before the component is added, because a component added to an active object
    // wakes at once.
    go.SetActive(false);
    auto* r = go.AddComponent<Recorder>(j, "late");
    world.Step();
    EXPECT_TRUE(j.lines.empty());
    go.SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"late.Awake", "late.OnEnable"}));
    world.Step();
    // The update of this same frame is not in the journal, since this recorder only counts them,
    // so Start is the last line.
    EXPECT_EQ(j.lines.back(), "late.Start");
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DisableEnableCyclesCallStepsOnceEachAndStartOnlyOnce) {
    auto& go = world.CreateObject("o");
    auto* r = go.AddComponent<Recorder>(j, "o");
    world.Step();
    for (int i = 0; i < 3; ++i) {
        go.SetActive(false);
        go.SetActive(false);  // no change, no step
        world.Step();
        go.SetActive(true);
        world.Step();
    }
    r->SetEnabled(false);
    world.Step();
    r->SetEnabled(true);
    EXPECT_EQ(j.Count("o.Awake"), 1u);
    EXPECT_EQ(j.Count("o.Start"), 1u);
    // Three from the loop and one from switching off the component itself; the repeated
    // SetActive(false) adds none. OnEnable has one more, from the first waking.
    EXPECT_EQ(j.Count("o.OnDisable"), 4u);
    EXPECT_EQ(j.Count("o.OnEnable"), 5u);
    EXPECT_EQ(r->updates, 4);  // the first frame and each frame after a re-enable
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    auto& parent = world.CreateObject("p");
    auto& child = parent.AddChild("c");
    child.AddComponent<Recorder>(j, "c");
    // The child's own flag stays true while the parent is off. Only the combined state changes,
    // which is why the child comes back without being switched on itself.
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    // Coming back brings OnEnable but no second Awake. There is no Start, as the world never steps
    // here.
    EXPECT_EQ(j.lines, (Lines{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHandlesReadNullAfter) {
    struct Killer : Component {
        GameObject* victim = nullptr;
        bool seenAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            world().Destroy(*victim);
            // Reads the victim right after Destroy, within the same Update, to show that the
            // object stays usable until the frame ends.
            seenAliveAfterDestroy = victim->name == "victim";
            victim = nullptr;
        }
    };
    auto& victim = world.CreateObject("victim");
    auto& kid = victim.AddChild("kid");
    auto* rec = kid.AddComponent<Recorder>(j, "kid");
    // Handles are taken while both objects live. After the step the plain references and pointers
    // to them dangle, so the checks below go through the handles alone.
    Ref<GameObject> hv(&victim);
    Ref<Recorder> hr(rec);
    auto* killer = world.CreateObject("killer").AddComponent<Killer>();
    killer->victim = &victim;
    world.Step();
    EXPECT_TRUE(killer->seenAliveAfterDestroy);
    EXPECT_FALSE(hv);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.get(), nullptr);
    // A dead handle can be tested or read as null, but going through it throws instead of touching
    // freed memory.
    EXPECT_THROW(hr->updates++, std::logic_error);
    EXPECT_EQ(j.Count("kid.OnDisable"), 1u);
    EXPECT_EQ(j.Count("kid.OnDestroy"), 1u);
    EXPECT_EQ(world.Find("kid"), nullptr);
}

TEST_F(LifecycleTest, InstanceIdsAreUniqueAmongLiveObjects) {
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
}

TEST_F(LifecycleTest, ExceptionEndsOnlyThatStepAndIsLogged) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    world.log().Capture(true);
    // Created before the good one, so its exception comes first in each frame and would cost the
    // other its update if it ended the whole loop.
    world.CreateObject("bad").AddComponent<Thrower>();
    auto* ok = world.CreateObject("good").AddComponent<Recorder>(j, "good");
    world.Step();
    world.Step();
    EXPECT_EQ(ok->updates, 2);
    EXPECT_TRUE(world.log().Contains("boom"));
    EXPECT_TRUE(world.log().Contains("Update"));
}

TEST_F(LifecycleTest, LoopsSurviveStepsThatCreateAndActivateObjects) {
    struct Spawner : Component {
        Journal* j = nullptr;
        int made = 0;
        void Update() override {
            if (made++ < 3)
                world().CreateObject("spawned").AddComponent<Recorder>(*j, "s" + std::to_string(made));
        }
    };
    auto* s = world.CreateObject("spawner").AddComponent<Spawner>();
    s->j = &j;
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(j.Count("s1.Start"), 1u);
    EXPECT_EQ(j.Count("s3.Start"), 1u);
}

// A copy put out by another component's step takes its first step in the next frame, on its first
// use or reused, wherever it stands in the order of steps; one switched off before its turn misses
// its step. The next frame steps them all in the order they were added, the fresh ones started first.
TEST_F(LifecycleTest, OneSwitchedOnByAnotherStepTakesItsFirstStepInTheNextFrameFreshOrReused) {
    struct Switch : Component {
        std::vector<GameObject*> on;
        GameObject* off = nullptr;
        void Update() override {
            for (GameObject* o : on) o->SetActive(true);
            if (off) off->SetActive(false);
            on.clear();
            off = nullptr;
        }
    };
    // Made inactive, as a pool makes its copies.
    auto copy = [&](const char* label) -> GameObject& {
        GameObject& go = world.CreateObject(label);
        go.SetActive(false);
        go.AddComponent<Recorder>(j, label, true);
        return go;
    };
    GameObject& reusedBefore = copy("reusedBefore");
    GameObject& freshBefore = copy("freshBefore");
    auto* sw = world.CreateObject("switch").AddComponent<Switch>();
    GameObject& fresh = copy("fresh");
    GameObject& reused = copy("reused");
    GameObject& victim = world.CreateObject("victim");
    victim.AddComponent<Recorder>(j, "victim", true);
    for (GameObject* o : {&reused, &reusedBefore}) o->SetActive(true);
    world.Step();  // all started
    for (GameObject* o : {&reused, &reusedBefore}) o->SetActive(false);
    world.Step();
    j.lines.clear();

    sw->on = {&fresh, &reused, &freshBefore, &reusedBefore};
    sw->off = &victim;
    world.Step();
    EXPECT_EQ(j.lines, (Lines{"fresh.Awake", "fresh.OnEnable", "reused.OnEnable", "freshBefore.Awake",
                              "freshBefore.OnEnable", "reusedBefore.OnEnable", "victim.OnDisable"}));
    j.lines.clear();
    world.Step();
    EXPECT_EQ(j.lines, (Lines{"fresh.Start", "freshBefore.Start", "reusedBefore.Update", "freshBefore.Update",
                              "fresh.Update", "reused.Update"}));
}

// Asks for a pose every frame and counts the poses made, with the frame each was asked in.
struct Poser : Component {
    // madeFrom keeps the value of asked at the moment of posing, so 3 means the pose was made
    // after the third frame's request.
    int asked = 0, made = 0, madeFrom = 0;
    void Update() override {
        ++asked;
        PoseLater();
    }
    void MakePose() override {
        ++made;
        madeFrom = asked;
    }
};

TEST_F(LifecycleTest, APoseAskedForIsMadeOnceBeforeDrawingFromTheLastFrameOrAtOnceWhenSwitchedOff) {
    auto& go = world.CreateObject("p");
    auto* p = go.AddComponent<Poser>();
    world.Step();
    world.Step();
    world.Step();
    EXPECT_EQ(p->made, 0);  // nothing draws, nothing is posed
    // Three requests are waiting as one. The first call makes a single pose and uses the request
    // up, so the second finds nothing to do.
    world.PoseForDrawing();
    world.PoseForDrawing();
    EXPECT_EQ(p->made, 1);
    EXPECT_EQ(p->madeFrom, 3);
    world.Step();
    // Posing at once also settles the request of frame four, so the drawing after it must not pose
    // again.
    p->PoseNow();  // something in play reads the pose
    world.PoseForDrawing();
    EXPECT_EQ(p->made, 2);
    EXPECT_EQ(p->madeFrom, 4);
    // Switched off, it is drawn no more: the pose it asked for is what it leaves behind.
    world.Step();
    go.SetActive(false);
    EXPECT_EQ(p->made, 3);
    EXPECT_EQ(p->madeFrom, 5);
    world.PoseForDrawing();
    EXPECT_EQ(p->made, 3);
}

TEST_F(LifecycleTest, AnObjectDestroyedWithAPoseAskedForIsLeftOutOfTheDrawing) {
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    a.AddComponent<Poser>();
    auto* kept = b.AddComponent<Poser>();
    world.Step();
    world.Destroy(a);
    // Carries out the destruction. The drawing list must have let go of a by then, or the next
    // call would reach a component that no longer exists.
    world.Step();
    world.PoseForDrawing();  // a's pose went with it
    // b asked in both frames and is still posed once, from the second.
    EXPECT_EQ(kept->made, 1);
    EXPECT_EQ(kept->madeFrom, 2);
}

// No steps of its own: the frame drops it after its first call.
struct Idle : Component {};

TEST_F(LifecycleTest, AComponentWithoutAnUpdateOfItsOwnLeavesTheOthersStepsInTheirOrder) {
    auto& a = world.CreateObject("a");
    a.AddComponent<Recorder>(j, "a", true);
    auto& idle = world.CreateObject("idle");
    idle.AddComponent<Idle>();
    auto& b = world.CreateObject("b");
    b.AddComponent<Recorder>(j, "b", true);
    j.lines.clear();
    world.Step();  // its first call, in the middle of the others'
    for (int i = 0; i < 2; ++i) {
        // Going off and on again puts idle back among the enabled components between frames, which
        // must neither move a or b nor repeat their Start.
        idle.SetActive(false);
        idle.SetActive(true);
        world.Step();
    }
    EXPECT_EQ(j.lines, (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update",
                              "a.Update", "b.Update"}));
}

// Tearing a world down tells each component what an unload would: OnDisable if it is enabled, then
// OnDestroy, once, whether it belongs to the scene, is kept across loads, is a child, was switched
// off, or was destroyed just before. One never woken is told nothing; what an OnDestroy makes goes too.
TEST_F(LifecycleTest, TearingTheWorldDownDestroysEveryLiveComponentOnce) {
    struct MakesOneOnDestroy : Component {
        Journal* j = nullptr;
        void OnDestroy() override { world().CreateObject("late").AddComponent<Recorder>(*j, "late"); }
    };
    auto torn = std::make_unique<World>(prefs);
    torn->RegisterScene(0, "s", [&](World& w) {
        w.CreateObject("scene").AddComponent<Recorder>(j, "scene");
        auto& kept = w.CreateObject("kept");
        kept.AddComponent<Recorder>(j, "kept");
        w.DontDestroyOnLoad(kept);
        kept.AddChild("kid").AddComponent<Recorder>(j, "kid");
        w.CreateObject("off").AddComponent<Recorder>(j, "off");
        w.CreateObject("doomed").AddComponent<Recorder>(j, "doomed");
        w.CreateObject("maker").AddComponent<MakesOneOnDestroy>()->j = &j;
    });
    torn->LoadScene(0);
    auto& asleep = torn->CreateObject("asleep");
    asleep.SetActive(false);
    asleep.AddComponent<Recorder>(j, "asleep");
    torn->Step();
    torn->Find("off")->GetComponent<Recorder>()->SetEnabled(false);
    torn->Destroy(*torn->Find("doomed"));  // pending when the world goes
    j.lines.clear();

    torn.reset();
    const struct {
        const char* label;
        size_t disables, destroys;
    } cases[] = {{"scene", 1, 1},  {"kept", 1, 1}, {"kid", 1, 1},   {"off", 0, 1},
                 {"doomed", 1, 1}, {"late", 1, 1}, {"asleep", 0, 0}};
    for (const auto& c : cases) {
        const std::string name = c.label;
        EXPECT_EQ(j.Count(name + ".OnDisable"), c.disables) << name;
        EXPECT_EQ(j.Count(name + ".OnDestroy"), c.destroys) << name;
        const auto disabled = std::find(j.lines.begin(), j.lines.end(), name + ".OnDisable");
        const auto destroyed = std::find(j.lines.begin(), j.lines.end(), name + ".OnDestroy");
        if (c.disables) {
            EXPECT_LT(disabled, destroyed) << name << ": disabled before it is destroyed";
        }
    }
}

}  // namespace
}  // namespace dl
