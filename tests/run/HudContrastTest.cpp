// Every text of the run's UI sits on a plate of its own, and reads at a contrast of at least 4.5:1
// against it, whatever the corridor behind a see-through plate shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tests/run/Contrast.h"
#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerScene;

using testing::Contrast;
Color Over(Color top, Color under) {
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

TEST(HudContrast, EveryTextReadsAtFourAndAHalfToOneOverItsPlate) {
    RunnerScene scene;
    scene.Step();
    int judged = 0;
    for (const auto& o : scene.world.objects()) {
        const auto* text = o->GetComponent<UIText>();
        if (!text) continue;
        SCOPED_TRACE(o->name + " '" + text->text + "'");
        const UIImage* plate = nullptr;
        for (const Transform* t = o->transform().parent(); t && !plate; t = t->parent())
            plate = t->gameObject().GetComponent<UIImage>();
        ASSERT_NE(plate, nullptr) << "a text straight over the corridor";
        // A see-through plate over the brightest and the darkest the corridor can show.
        const float worst = std::min(Contrast(text->color, Over(plate->color, Color::white())),
                                     Contrast(text->color, Over(plate->color, Color::black())));
        EXPECT_GE(worst, 4.5f);
        ++judged;
    }
    EXPECT_GT(judged, 15);
}

// While a monster shakes the rig, a hit flashes or the catch darkens the window, the readouts give
// way to it, and come back when it has passed.
TEST(HudDim, TheReadoutsDimOverAScareAndACatchAndComeBack) {
    struct Case {
        const char* what;
        std::function<void(RunnerScene&)> begin, end;
    } cases[] = {
        {"a scare", [](RunnerScene& s) { s.runner->Shake(true); },
         [](RunnerScene& s) { s.runner->Shake(false); }},
        {"a hit", [](RunnerScene& s) { s.parts.hud.hitEdge->gameObject().SetActive(true); },
         [](RunnerScene& s) { s.parts.hud.hitEdge->gameObject().SetActive(false); }},
        {"a catch", [](RunnerScene& s) { s.parts.hud.dark->gameObject().SetActive(true); },
         [](RunnerScene& s) { s.parts.hud.dark->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunnerScene scene;
        scene.Step();
        const float score = scene.score->color.a, plate = scene.healthBar->color.a;
        c.begin(scene);
        scene.Step(20);
        EXPECT_LE(scene.score->color.a, score * 0.25f);
        EXPECT_LE(scene.healthBar->color.a, plate * 0.25f);
        c.end(scene);
        scene.Step(60);
        EXPECT_FLOAT_EQ(scene.score->color.a, score);
        EXPECT_FLOAT_EQ(scene.healthBar->color.a, plate);
    }
}

}  // namespace
}  // namespace dl
