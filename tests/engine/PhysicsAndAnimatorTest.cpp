#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "tests/support/Recorder.h"

namespace dl {
namespace {

struct Mover : Component {
    float speed = 6;  // units per second
    void Update() override { transform().Translate({0, 0, speed * world().time().deltaTime}); }
};

TEST(Triggers, ContactIsReportedOnceToBothSidesWithTheOtherCollider) {
    MemoryPreferences prefs;
    testing::Journal j;  // outlives the world, whose teardown still tells its components
    World world(prefs);
    auto& runner = world.CreateObject("runner");
    runner.AddComponent<Mover>();
    auto* body = runner.AddComponent<Collider>();
    body->body = true;
    body->size = {0.5f, 0.5f, 0.5f};
    runner.AddComponent<testing::Recorder>(j, "runner");
    auto& gate = world.CreateObject("gate");
    gate.transform().SetPosition({0, 0, 2});
    gate.AddComponent<Collider>()->size = {3, 3, 0.5f};
    gate.AddComponent<testing::Recorder>(j, "gate");
    // A static trigger next to the gate: two non-bodies never report each other.
    auto& wall = world.CreateObject("wall");
    wall.transform().SetPosition({0, 0, 2.2f});
    wall.AddComponent<Collider>();

    for (int i = 0; i < 60; ++i) world.Step();  // the runner passes through in about 10 frames
    EXPECT_EQ(j.Count("runner.Trigger:gate"), 1u);
    EXPECT_EQ(j.Count("gate.Trigger:runner"), 1u);
    EXPECT_EQ(j.Count("runner.Trigger:wall"), 1u);
}

TEST(Triggers, ReactivatedObjectInsideAVolumeMakesANewContact) {
    MemoryPreferences prefs;
    testing::Journal j;  // outlives the world, whose teardown still tells its components
    World world(prefs);
    auto& runner = world.CreateObject("runner");
    runner.AddComponent<Collider>()->body = true;
    runner.AddComponent<testing::Recorder>(j, "runner");
    auto& coin = world.CreateObject("coin");
    coin.AddComponent<Collider>();
    world.Step();
    world.Step();
    coin.SetActive(false);
    world.Step();
    coin.SetActive(true);
    world.Step();
    EXPECT_EQ(j.Count("runner.Trigger:coin"), 2u);
}

// Contacts of one frame are told pair by pair in the order of the objects' instance ids, lower pair
// first and the lower side first, whatever addresses the heap gave the objects.
TEST(Triggers, ContactsOfOneFrameAreToldInInstanceIdOrder) {
    MemoryPreferences prefs;
    testing::Journal j;  // outlives the world, whose teardown still tells its components
    World world(prefs);
    auto body = [&](const std::string& name) {
        GameObject& g = world.CreateObject(name);
        g.AddComponent<Collider>()->body = true;
        g.AddComponent<testing::Recorder>(j, name);
        return &g;
    };
    auto trigger = [&](const std::string& name) {
        GameObject& g = world.CreateObject(name);
        g.AddComponent<Collider>();
        g.AddComponent<testing::Recorder>(j, name);
        return &g;
    };
    // Objects made after others were freed reuse their memory, newest first, so addresses no
    // longer follow creation.
    std::vector<GameObject*> made{body("runner")};
    std::vector<GameObject*> early;
    for (int i = 0; i < 8; ++i) early.push_back(trigger("early" + std::to_string(i)));
    for (GameObject* g : early) world.Destroy(*g);
    world.Step();
    for (int i = 0; i < 8; ++i) made.push_back(trigger("coin" + std::to_string(i)));
    made.push_back(body("chaser"));
    j.lines.clear();

    world.Step();  // everything overlaps at the origin
    std::vector<std::string> told;
    for (const auto& l : j.lines)
        if (l.find(".Trigger:") != std::string::npos) told.push_back(l);
    std::vector<std::string> expected;
    for (size_t a = 0; a < made.size(); ++a)
        for (size_t b = a + 1; b < made.size(); ++b) {
            bool bodies = made[a]->GetComponent<Collider>()->body || made[b]->GetComponent<Collider>()->body;
            if (!bodies) continue;  // two plain triggers never meet
            expected.push_back(made[a]->name + ".Trigger:" + made[b]->name);
            expected.push_back(made[b]->name + ".Trigger:" + made[a]->name);
        }
    EXPECT_EQ(told, expected);
}

// Colliders far along the corridor are passed over before their box is worked out; boxes that
// reach the runner from far away through a turned, stretched or scaled offset must still meet it,
// and boxes kept from an earlier frame must follow their objects.
TEST(Triggers, FarCollidersArePassedOverWithoutLosingAContact) {
    MemoryPreferences prefs;
    testing::Journal j;  // outlives the world, whose teardown still tells its components
    World world(prefs);
    auto& runner = world.CreateObject("runner");
    auto* body = runner.AddComponent<Collider>();
    body->body = true;
    body->size = {1, 1, 1};
    runner.AddComponent<testing::Recorder>(j, "runner");
    struct Case {
        const char* name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale, center, size;
        bool meets;
    };
    const Quaternion yaw180 = Quaternion::Euler(0, 180, 0);
    // Not of unit length: it turns (20, 0, 10) into (0, 0, -50), longer than the offset itself.
    const Quaternion stretched{0, 1, 0, 1};
    const std::vector<Case> cases = {
        {"behind", {0, 0, -40}, {}, {1, 1, 1}, {}, {1, 1, 1}, false},
        {"ahead", {0, 0, 60}, {}, {1, 1, 1}, {}, {1, 1, 1}, false},
        {"turned back", {0, 0, 50}, yaw180, {1, 1, 1}, {0, 0, 50}, {1, 1, 1}, true},
        {"scaled back", {0, 0, 50}, {}, {10, 10, 10}, {0, 0, -5}, {0.1f, 0.1f, 0.1f}, true},
        {"stretched back", {0, 0, 50}, stretched, {1, 1, 1}, {20, 0, 10}, {1, 1, 1}, true},
        {"long", {0, 0, 30}, {}, {1, 1, 1}, {}, {1, 1, 59.5f}, true},
        {"just short", {0, 0, 30}, {}, {1, 1, 1}, {}, {1, 1, 58.9f}, false},
        {"beside", {3, 0, 0}, {}, {1, 1, 1}, {}, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        GameObject& g = world.CreateObject(c.name);
        g.transform().SetLocalPosition(c.position);
        g.transform().SetLocalRotation(c.rotation);
        g.transform().SetLocalScale(c.scale);
        auto* col = g.AddComponent<Collider>();
        col->center = c.center;
        col->size = c.size;
    }
    // A monster passed long ago that comes back, and a gate carried on a tile that moves to it.
    struct Mover : Component {
        Vector3 step;
        void Update() override { transform().Translate(step); }
    };
    auto& chaser = world.CreateObject("chaser");
    chaser.transform().SetLocalPosition({0, 0, -30});
    chaser.AddComponent<Collider>();
    chaser.AddComponent<Mover>()->step = {0, 0, 0.5f};
    auto& tile = world.CreateObject("tile");
    tile.transform().SetLocalPosition({0, 0, 80});
    tile.AddComponent<Mover>()->step = {0, 0, -1};
    tile.AddChild("gate").AddComponent<Collider>()->center = {0, 0.5f, 0};

    world.Step();
    for (const Case& c : cases)
        EXPECT_EQ(j.Count(std::string("runner.Trigger:") + c.name), c.meets ? 1u : 0u) << c.name;
    EXPECT_EQ(j.Count("runner.Trigger:chaser"), 0u);
    EXPECT_EQ(j.Count("runner.Trigger:gate"), 0u);
    for (int i = 0; i < 100; ++i) world.Step();
    EXPECT_EQ(j.Count("runner.Trigger:chaser"), 1u);
    EXPECT_EQ(j.Count("runner.Trigger:gate"), 1u);
}

TEST(Animator, EventFiresOnceAtItsClipTimeAfterTheTransition) {
    MemoryPreferences prefs;
    World world(prefs);
    auto& door = world.CreateObject("door");
    auto* anim = door.AddComponent<Animator>();
    int closed = anim->AddState("closed", 1, true);
    int open = anim->AddState("opening", 1.0f);
    anim->AddTransition(closed, open, "start", 1);
    long long firedIn = -1;
    int fired = 0;
    anim->AddEvent(open, 0.5f, [&] {
        ++fired;
        firedIn = world.time().frameCount;
    });
    world.Step();
    anim->SetInteger("start", 1);
    long long setIn = world.time().frameCount;
    for (int i = 0; i < 120; ++i) world.Step();
    EXPECT_EQ(fired, 1);
    // Enters the state on the next frame, then 0.5 s at 60 frames per second.
    EXPECT_EQ(firedIn, setIn + 1 + 29);
    EXPECT_EQ(anim->currentStateName(), "opening");
}

TEST(Animator, ActivationResetsToEntryWithParametersAtZero) {
    MemoryPreferences prefs;
    World world(prefs);
    auto& go = world.CreateObject("rig");
    auto* anim = go.AddComponent<Animator>();
    int idle = anim->AddState("idle", 1, true);
    int hit = anim->AddState("hit", 1);
    anim->AddTransition(idle, hit, "Enemy", 1);
    anim->SetInteger("Enemy", 1);
    world.Step();
    EXPECT_EQ(anim->currentState(), hit);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(anim->currentState(), idle);
    EXPECT_EQ(anim->GetInteger("Enemy"), 0);
    anim->speed = 2;
    world.Step();
    EXPECT_NEAR(anim->stateTime(), 2.0f / 60, 1e-5);
    EXPECT_THROW(anim->SetInteger("nope", 1), std::invalid_argument);
}

// Transitions are taken one a frame, each as soon as its parameter holds, however long the
// parameters stood still before, and also when an animation event set it.
TEST(Animator, EachFrameTakesTheTransitionItsParametersAllow) {
    MemoryPreferences prefs;
    World world(prefs);
    auto& go = world.CreateObject("rig");
    auto* anim = go.AddComponent<Animator>();
    int a = anim->AddState("a", 1, true);
    int b = anim->AddState("b", 1, true);
    int c = anim->AddState("c", 0.5f);
    anim->AddTransition(a, b, "go", 1);
    anim->AddTransition(b, c, "go", 1);
    anim->AddTransition(c, a, "go", 0);
    int step = 0, firedIn = -1;
    anim->AddEvent(c, 0.25f, [&] {
        firedIn = step;
        anim->SetInteger("go", 0);
    });
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_EQ(anim->currentState(), a);
    anim->SetInteger("go", 1);
    std::vector<int> seen;
    for (step = 0; step < 24; ++step) {
        world.Step();
        seen.push_back(anim->currentState());
    }
    // b, then c until the frame after the event, which sends it back to a.
    ASSERT_GT(firedIn, 1);
    std::vector<int> want{b};
    want.resize(static_cast<size_t>(firedIn) + 1, c);
    want.resize(24, a);
    EXPECT_EQ(seen, want);
}

}  // namespace
}  // namespace dl
