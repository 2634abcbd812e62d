#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "effects/ColourGrades.h"
#include "effects/ScreenFilter.h"
#include "engine/Prefab.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "run/SwipeController.h"
#include "tasks/ColorGenerator.h"
#include "tasks/Hue.h"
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
        Runner::Instance = runner;
    }
    // Nine plain grades: eight as the scenes author them, and one more.
    static const LookupTexture* Grade(size_t i) {
        static const std::array<LookupTexture, 9> grades = [] {
            auto plain = [](Color c) { return c; };
            return std::array<LookupTexture, 9>{LookupTexture{"grade0", plain},
                                                {"grade1", plain},
                                                {"grade2", plain},
                                                {"grade3", plain},
                                                {"grade4", plain},
                                                {"grade5", plain},
                                                {"grade6", plain},
                                                {"grade7", plain},
                                                {"grade8", plain}};
        }();
        return &grades[i];
    }
    static ScreenFilter* AddFilter(GameObject& go) {
        auto* f = go.AddComponent<ScreenFilter>();
        for (size_t i = 0; i < 8; ++i) f->SourceLuts.push_back(Grade(i));
        return f;
    }
    static ScreenFilter* AddFilter(World& w, const std::string& name) {
        return AddFilter(w.CreateObject(name));
    }
};

TEST_F(ScreenFilterTest, TheGradeDrawPicksTheRunsTaskKind) {
    enum Kind { Color, Number, Text, Letter, None };
    struct Case {
        int lut;
        Kind kind;
        const char* text;
        float fontSize;
    };
    for (Case c : {Case{0, Color, "O", 0.6f},
                   {1, Color, "O", 0.6f},
                   {2, Number, "", 1},
                   {3, Number, "", 1},
                   {4, Text, "", 0.6f},
                   {5, Text, "", 0.6f},
                   {6, Letter, "", 1},
                   {7, Letter, "", 1},
                   {8, None, "before", 0.6f}}) {
        SCOPED_TRACE(c.lut);
        testing::SceneHarness each;
        World& w = each.world;
        ScreenFilter* filter = nullptr;
        w.RegisterScene(1, "Game", [&](World& s) {
            AddRunner(s);
            filter = AddFilter(s, "Post");
            if (c.lut == 8) filter->SourceLuts.push_back(Grade(8));  // one more than the kinds need
        });
        w.random().Script({static_cast<double>(c.lut)});
        w.LoadScene(1);
        w.Step();
        EXPECT_EQ(w.random().scriptedLeft(), 0u);
        EXPECT_EQ(ScreenFilter::Instance.get(), filter);
        EXPECT_EQ(filter->lutIndex, c.lut);
        IGenerator* g = runner->generator.get();
        switch (c.kind) {
            case Color:
                EXPECT_NE(dynamic_cast<ColorGenerator*>(g), nullptr);
                break;
            case Number:
                EXPECT_NE(dynamic_cast<NumberGenerator*>(g), nullptr);
                break;
            case Text:
                EXPECT_NE(dynamic_cast<TextGenerator*>(g), nullptr);
                break;
            case Letter:
                EXPECT_NE(dynamic_cast<SymbolGenerator*>(g), nullptr);
                break;
            case None:
                EXPECT_EQ(g, nullptr);
                break;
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
    // Index 2 installs the number generator. This draw is used up during the load, before the
    // generator's own draws are scripted.
    world.random().Script({2});
    world.LoadScene(1);
    // roll, row 0, digits 5 and 6, then per wrong lane position and digit.
    world.random().Script({1, 0, 4, 5, 1, 0, 1, 1});
    runner->generator->Generate(0);
    // An empty script shows that the generator took its draws from this world; draws 4 and 5
    // became the digits 5 and 6.
    EXPECT_EQ(world.random().scriptedLeft(), 0u);
    EXPECT_EQ(*runner->generator->correctText(), "56");
}

TEST_F(ScreenFilterTest, WithoutARunnerOnlyTheGradeIsDrawn) {
    ScreenFilter* filter = nullptr;
    world.RegisterScene(0, "Menu", [&](World& s) { filter = AddFilter(s, "Post"); });
    // With a runner, index 5 would install a text task; here it only sets the grade.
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
    // The first filter draws 2, a number task, and the second draws 6, a letter task that replaces
    // it.
    world.random().Script({2, 6});
    world.LoadScene(1);
    // Taken before the step because the second filter is destroyed by the end of it; from then on
    // the raw pointer must not be used, while the Ref reads as null.
    Ref<ScreenFilter> secondRef(second);
    world.Step();

    EXPECT_EQ(ScreenFilter::Instance.get(), first);
    EXPECT_EQ(first->lutIndex, 2);
    EXPECT_EQ(secondRef.get(), nullptr);
    EXPECT_EQ(world.Find("Post 2"), nullptr);
    // Grade and task come from different filters here: the surviving one keeps index 2, but the
    // generator, text and size are those of the second one's letter task.
    EXPECT_NE(dynamic_cast<SymbolGenerator*>(runner->generator.get()), nullptr);
    EXPECT_EQ(task->text, "");
    EXPECT_EQ(task->fontSize, 1);

    // Once the registered one is gone, the next filter takes its place.
    world.Destroy(first->gameObject());
    world.Step();
    world.random().Script({4});
    ScreenFilter* third = nullptr;
    Prefab post("Post", [&](GameObject& root) { third = AddFilter(root); });
    // Instantiating registers the filter and makes its draw at once, as the checks before the next
    // step require.
    world.Instantiate(post);
    EXPECT_EQ(ScreenFilter::Instance.get(), third);
    EXPECT_NE(dynamic_cast<TextGenerator*>(runner->generator.get()), nullptr);
    world.Step();
    // Still present after a step, unlike the duplicate above, which was gone by then.
    EXPECT_NE(world.Find("Post(Clone)"), nullptr);
}

// CIE L*a*b* of a colour as the screen shows it (sRGB, D65).
struct Lab {
    double l, a, b;
};
Lab ToLab(Color c) {
    // Undoes the sRGB curve first, because the weights below apply to linear light.
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = lin(c.r), g = lin(c.g), b = lin(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // Near black a straight line replaces the cube root, whose slope would grow without bound
    // there.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
double DeltaE(Color p, Color q) {
    const Lab a = ToLab(p), b = ToLab(q);
    // Plain Euclidean distance in L*a*b*, the 1976 colour difference.
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

TEST(ColourGrades, TwoDistinctMoodsPerTaskKind) {
    const std::vector<const LookupTexture*> grades = ColourGrades();
    ASSERT_EQ(grades.size(), 8u);
    std::set<std::string> names;
    for (const LookupTexture* g : grades) names.insert(g->name());
    EXPECT_EQ(names.size(), 8u);
    // The two grades of a kind part clearly on the greys the corridor is made of, and every grade
    // moves those greys.
    for (size_t i = 0; i < 8; ++i) {
        double fromPlain = 0, fromPartner = 0;
        int n = 0;
        for (int k = 1; k <= 13; ++k, ++n) {
            const float v = 0.05f * static_cast<float>(k);
            const Color grey{v, v, v};
            fromPlain += DeltaE(grades[i]->Sample(grey), grey);
            fromPartner += DeltaE(grades[i]->Sample(grey), grades[i ^ 1]->Sample(grey));
        }
        EXPECT_GT(fromPlain / n, 3.0) << grades[i]->name();
        EXPECT_GT(fromPartner / n, 3.0) << grades[i]->name();
    }
}

TEST(ColourGrades, NoGradeBringsTheOptionHuesOfAColourTaskCloser) {
    MemoryPreferences prefs;
    World world{prefs};
    ColorGenerator gen{world.random()};
    const std::vector<const LookupTexture*> grades = ColourGrades();
    double closest = 1e9;
    // Every complexity's spread, the answer's hue swept round the circle; one right lane, so each
    // task shows the answer and both near misses.
    for (int complexity = 0; complexity <= 10; complexity += 2)
        for (int step = 0; step < 720; ++step) {
            world.random().Script({1, 0, step / 720.0, 0, 1, 2, 3});
            gen.Generate(complexity);
            std::array<Color, 3> shown;
            for (size_t lane = 0; lane < 3; ++lane)
                shown[lane] = OptionColor(*(*gen.text())[lane], kOptionSaturation, kOptionValue).toFloat();
            for (auto [i, j] : {std::pair<size_t, size_t>{0, 1}, {0, 2}, {1, 2}}) {
                const double plain = DeltaE(shown[i], shown[j]);
                closest = std::min(closest, plain);
                for (const LookupTexture* g : grades) {
                    const double graded = DeltaE(g->Sample(shown[i]), g->Sample(shown[j]));
                    if (graded < plain)
                        ADD_FAILURE() << g->name() << " brings " << *(*gen.text())[i] << " and "
                                      << *(*gen.text())[j] << " from " << plain << " to " << graded;
                }
            }
        }
    EXPECT_GT(closest, 5.0);  // the sweep did reach the nearest misses
}

}  // namespace
}  // namespace dl
