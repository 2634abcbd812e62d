#include <gtest/gtest.h>

#include <string>

#include "effects/ScreenFilter.h"
#include "engine/Prefab.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "run/SwipeController.h"
#include "tasks/ColorGenerator.h"
#include "tasks/NumberGenerator.h"
#include "tasks/SymbolGenerator.h"
#include "tasks/TextGenerator.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

// A run scene cut down to what the mode draw touches: the runner with its task text mesh, then the
// post-processing. The runner's object stays inactive so that only the fields set here matter.
struct ScreenFilterTest : ::testing::Test {
    testing::SceneHarness scene;
    World& world = scene.world;
    SwipeController* runner = nullptr;
    TextMesh* task = nullptr;

    ScreenFilterTest() {
        ScreenFilter::Instance = nullptr;
        SwipeController::Instance = nullptr;
        Runner::Instance = nullptr;
    }

    void AddRunner(World& w) {
        auto& rig = w.CreateObject("Runner");
        rig.SetActive(false);
        runner = rig.AddComponent<SwipeController>();
        task = rig.AddChild("Task").AddComponent<TextMesh>();
        task->text = "before";
        task->fontSize = 0.6f;
        runner->task = task;
        SwipeController::Instance = runner;
        Runner::Instance = runner;
    }
    static ScreenFilter* AddFilter(GameObject& go) {
        auto* f = go.AddComponent<ScreenFilter>();
        for (int i = 0; i < 8; ++i) f->SourceLuts.push_back("grade" + std::to_string(i));
        return f;
    }
    static ScreenFilter* AddFilter(World& w, const std::string& name) { return AddFilter(w.CreateObject(name)); }
};

TEST_F(ScreenFilterTest, TheGradeDrawPicksTheRunsTaskKind) {
    enum Kind { Color, Number, Text, Letter, None };
    struct Case {
        int lut;
        Kind kind;
        const char* text;
        float fontSize;
    };
    for (Case c : {Case{0, Color, "O", 0.6f}, {1, Color, "O", 0.6f}, {2, Number, "", 1}, {3, Number, "", 1},
                   {4, Text, "", 0.6f}, {5, Text, "", 0.6f}, {6, Letter, "", 1}, {7, Letter, "", 1},
                   {8, None, "before", 0.6f}}) {
        SCOPED_TRACE(c.lut);
        testing::SceneHarness each;
        World& w = each.world;
        ScreenFilter* filter = nullptr;
        w.RegisterScene(1, "Game", [&](World& s) {
            AddRunner(s);
            filter = AddFilter(s, "Post");
            if (c.lut == 8) filter->SourceLuts.push_back("grade8");  // one more than the kinds need
        });
        w.random().Script({static_cast<double>(c.lut)});
        w.LoadScene(1);
        w.Step();
        EXPECT_EQ(w.random().scriptedLeft(), 0u);
        EXPECT_EQ(ScreenFilter::Instance.get(), filter);
        EXPECT_EQ(filter->lutIndex, c.lut);
        IGenerator* g = runner->generator.get();
        switch (c.kind) {
            case Color: EXPECT_NE(dynamic_cast<ColorGenerator*>(g), nullptr); break;
            case Number: EXPECT_NE(dynamic_cast<NumberGenerator*>(g), nullptr); break;
            case Text: EXPECT_NE(dynamic_cast<TextGenerator*>(g), nullptr); break;
            case Letter: EXPECT_NE(dynamic_cast<SymbolGenerator*>(g), nullptr); break;
            case None: EXPECT_EQ(g, nullptr); break;
        }
        EXPECT_EQ(task->text, c.text);
        EXPECT_EQ(task->fontSize, c.fontSize);
    }
}

TEST_F(ScreenFilterTest, InstalledGeneratorDrawsFromTheWorldsRandom) {
    world.RegisterScene(1, "Game", [&](World& s) {
        AddRunner(s);
        AddFilter(s, "Post");
    });
    world.random().Script({2});
    world.LoadScene(1);
    // roll, row 0, digits 5 and 6, then per wrong lane position and digit.
    world.random().Script({1, 0, 4, 5, 1, 0, 1, 1});
    runner->generator->Generate(0);
    EXPECT_EQ(world.random().scriptedLeft(), 0u);
    EXPECT_EQ(*runner->generator->correctText(), "56");
}

TEST_F(ScreenFilterTest, WithoutARunnerOnlyTheGradeIsDrawn) {
    ScreenFilter* filter = nullptr;
    world.RegisterScene(0, "Menu", [&](World& s) { filter = AddFilter(s, "Post"); });
    world.random().Script({5});
    world.LoadScene(0);
    EXPECT_EQ(filter->lutIndex, 5);
    EXPECT_EQ(ScreenFilter::Instance.get(), filter);
}

TEST_F(ScreenFilterTest, ASecondFilterRemovesItselfButStillInstallsItsKind) {
    ScreenFilter* first = nullptr;
    ScreenFilter* second = nullptr;
    world.RegisterScene(1, "Game", [&](World& s) {
        AddRunner(s);
        first = AddFilter(s, "Post");
        second = AddFilter(s, "Post 2");
    });
    world.random().Script({2, 6});
    world.LoadScene(1);
    Ref<ScreenFilter> secondRef(second);
    world.Step();

    EXPECT_EQ(ScreenFilter::Instance.get(), first);
    EXPECT_EQ(first->lutIndex, 2);
    EXPECT_EQ(secondRef.get(), nullptr);
    EXPECT_EQ(world.Find("Post 2"), nullptr);
    EXPECT_NE(dynamic_cast<SymbolGenerator*>(runner->generator.get()), nullptr);
    EXPECT_EQ(task->text, "");
    EXPECT_EQ(task->fontSize, 1);

    // Once the registered one is gone, the next filter takes its place.
    world.Destroy(first->gameObject());
    world.Step();
    world.random().Script({4});
    ScreenFilter* third = nullptr;
    Prefab post("Post", [&](GameObject& root) { third = AddFilter(root); });
    world.Instantiate(post);
    EXPECT_EQ(ScreenFilter::Instance.get(), third);
    EXPECT_NE(dynamic_cast<TextGenerator*>(runner->generator.get()), nullptr);
    world.Step();
    EXPECT_NE(world.Find("Post(Clone)"), nullptr);
}

}  // namespace
}  // namespace dl
