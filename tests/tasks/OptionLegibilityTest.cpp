// Whole autoplayed runs at 540 x 960, one per task kind and so through every grade: at the moment a
// task appears, the banner and every option stand on their plates at a contrast of at least 4.5:1
// in the run's grades, and are drawn large enough on screen to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "effects/ColourGrades.h"
#include "effects/ScreenFilter.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/PrefKeys.h"
#include "engine/TextMesh.h"
#include "run/SwipeController.h"
#include "tasks/Hue.h"
#include "tasks/Tile.h"
#include "tests/run/Contrast.h"
#include "tests/support/GameHarness.h"

namespace dl {
namespace {

constexpr long long kLevelFrames = 60 * 60 * 15;
constexpr int kWidth = 540, kHeight = 960;
// Ascent on screen, in pixels at 540 x 960: the glyphs a task is read by, and the assist's words
// under a colour option, which only confirm what the glyph's colour says.
constexpr float kGlyphFloor = 20, kMarkFloor = 11;
constexpr float kContrastFloor = 4.5f;

using testing::Contrast;

// The contrast of a backed text on its plate as the grade shows both, which is what the front end
// draws: the face and the plate it picks, each through the grade.
float PlateContrast(const TextMesh& t, const LookupTexture& grade) {
    const Color face = grade.Sample(t.faceColor.toFloat());
    const Color dark = grade.Sample(TextMesh::kDarkPlate), light = grade.Sample(TextMesh::kLightPlate);
    return Contrast(face, TextMesh::LightPlateUnder(face, dark, light) ? light : dark);
}

struct Judged {
    int tasks = 0, texts = 0;
    float worstContrast = 1e9f, smallestGlyph = 1e9f, smallestMark = 1e9f;
    std::string worst;
};

// Ascent in pixels of a text the camera sees, or a negative value when it is off the screen.
float PixelAscent(const TextMesh& t, const Camera& cam) {
    const Transform& ct = cam.transform();
    const Vector3 at = t.transform().position(), eye = ct.position();
    const Vector3 rel = at - eye;
    const float depth = Vector3::Dot(rel, ct.forward());
    if (depth <= cam.nearClip) return -1;
    const float halfH = std::tan(cam.fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float halfW = halfH * static_cast<float>(kWidth) / static_cast<float>(kHeight);
    const Vector3 right = ct.rotation() * Vector3{1, 0, 0}, up = ct.rotation() * Vector3{0, 1, 0};
    if (std::fabs(Vector3::Dot(rel, right)) / depth > halfW ||
        std::fabs(Vector3::Dot(rel, up)) / depth > halfH)
        return -1;
    const float pixelsPerUnit = static_cast<float>(kHeight) / (2 * halfH);
    return t.fontSize * t.transform().lossyScale().y * pixelsPerUnit / depth;
}

void Judge(const TextMesh& t, bool mark, const Camera& cam, const std::vector<const LookupTexture*>& grades,
           Judged& j) {
    EXPECT_TRUE(t.backed) << "'" << t.text << "' is drawn without a plate";
    for (const LookupTexture* g : grades) {
        const float c = PlateContrast(t, *g);
        if (c < j.worstContrast) {
            j.worstContrast = c;
            j.worst = "'" + t.text + "' in " + g->name();
        }
    }
    const float px = PixelAscent(t, cam);
    EXPECT_GT(px, 0) << "'" << t.text << "' is off the screen as its task appears";
    float& smallest = mark ? j.smallestMark : j.smallestGlyph;
    smallest = std::min(smallest, px);
    ++j.texts;
}

// The banner and the options of the door ahead, the frame they appear.
void JudgeTask(World& world, const SwipeController& runner, const std::vector<const LookupTexture*>& grades,
               Judged& j) {
    const Camera* cam = world.mainCamera();
    ASSERT_NE(cam, nullptr);
    ++j.tasks;
    if (runner.task->enabled() && !runner.task->text.empty()) Judge(*runner.task, false, *cam, grades, j);
    for (const auto& o : world.objects()) {
        const Tile* tile = o->GetComponent<Tile>();
        if (!tile || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < tile->text.size(); ++i) {
            const TextMesh* label = tile->text[i];
            if (!label || !label->gameObject().activeInHierarchy() || label->text.empty()) continue;
            // Only the door ahead: the next tile's labels wait past the far clip, the last one's are
            // behind.
            const float ahead = label->transform().position().z - runner.camPos.z;
            if (ahead < 0 || ahead > cam->farClip) continue;
            Judge(*label, false, *cam, grades, j);
            if (i < tile->marks.size() && tile->marks[i]->enabled() && !tile->marks[i]->text.empty())
                Judge(*tile->marks[i], true, *cam, grades, j);
        }
    }
}

// Whatever hue a colour task draws, its glyph finds a plate it reads on in both colour grades,
// the hues whose brightness sits halfway between the plates among them.
TEST(OptionLegibility, EveryHueOfAColourOptionReadsOnOneOfThePlates) {
    const std::vector<const LookupTexture*> grades = ColourGrades();
    for (size_t g = 0; g < 2; ++g)
        for (int step = 0; step < 1000; ++step) {
            std::string option = "#";
            AppendHue(option, static_cast<float>(step) / 1000);
            TextMesh glyph;
            glyph.faceColor = OptionColor(option, kOptionSaturation, kOptionValue);
            EXPECT_GE(PlateContrast(glyph, *grades[g]), kContrastFloor)
                << option << " in " << grades[g]->name();
        }
}

TEST(OptionLegibility, EveryTaskOfAWholeRunReadsOnItsPlatesInEveryGrade) {
    std::array<bool, 4> kindsSeen{};
    for (uint64_t seed = 1;
         seed < 40 && !std::all_of(kindsSeen.begin(), kindsSeen.end(), [](bool b) { return b; }); ++seed) {
        testing::GameHarness s(seed);
        // The colour assist's marks are options too.
        s.prefs.SetInt(keys::kColourAssist, 1);
        s.Run("screen 540 960\n");
        s.driver.SetAutoplay(true);
        ASSERT_TRUE(s.StepUntil(
            600, [] { return SwipeController::Instance.get() && ScreenFilter::Instance.get(); }, "the run"));
        const ScreenFilter& filter = *ScreenFilter::Instance;
        const auto kind = static_cast<size_t>(filter.lutIndex / 2);
        if (kind >= kindsSeen.size() || kindsSeen[kind]) continue;
        kindsSeen[kind] = true;
        // The two grades of the run's kind: the one drawn, and the one it might have been.
        const std::vector<const LookupTexture*> grades = {filter.SourceLuts[kind * 2],
                                                          filter.SourceLuts[kind * 2 + 1]};
        SCOPED_TRACE("seed " + std::to_string(seed) + ", grades " + grades[0]->name() + " and " +
                     grades[1]->name());

        Judged j;
        bool wasLocked = SwipeController::Instance->locking, pending = false;
        while (Autopilot::Look() == Autopilot::Outcome::Playing && s.driver.frames() < kLevelFrames) {
            s.driver.Step(1);
            const SwipeController& r = *SwipeController::Instance;
            if (r.end) break;
            // The labels show the frame after the gate opens the lanes.
            if (pending) JudgeTask(s.world(), r, grades, j);
            pending = wasLocked && !r.locking;
            wasLocked = r.locking;
        }
        EXPECT_GT(j.tasks, 20);
        EXPECT_GE(j.texts, j.tasks);
        EXPECT_GE(j.worstContrast, kContrastFloor) << j.worst;
        EXPECT_GE(j.smallestGlyph, kGlyphFloor);
        if (j.smallestMark < 1e9f) {
            EXPECT_GE(j.smallestMark, kMarkFloor);
        }
        std::printf(
            "seed %llu %s: %d tasks, %d texts, worst contrast %.2f (%s), smallest glyph %.1f px, mark %.1f "
            "px\n",
            static_cast<unsigned long long>(seed), grades[0]->name().c_str(), j.tasks, j.texts,
            j.worstContrast, j.worst.c_str(), j.smallestGlyph, j.smallestMark);
    }
    EXPECT_TRUE(std::all_of(kindsSeen.begin(), kindsSeen.end(), [](bool b) { return b; }))
        << "no seed below 40 reached every task kind";
}

}  // namespace
}  // namespace dl
