// What a player feels of a run, in the authored run scene: a hit's flash and kick, monsters that fade
// at the camera, the death moment before the result screen, the numbers of a run's end, the cue of a
// wave passed in a right lane, and a finished level that records its best. None of it may touch a rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corridor/FadeBody.h"
#include "corridor/NearFade.h"
#include "corridor/PoolManager.h"
#include "engine/Animator.h"
#include "engine/ClipPlayer.h"
#include "monsters/Kinds.h"
#include "run/HitFeedback.h"
#include "run/ResultBoard.h"
#include "sound/Clips.h"
#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerOptions;
using testing::RunnerScene;

Transform& View(RunnerScene& scene) {
    return scene.camera->transform();
}

// A monster copy of the kind named, one part of `parts` renderers, standing `ahead` of the camera.
GameObject& Monster(RunnerScene& scene, const std::string& id, float ahead, float x = 0) {
    GameObject& go = scene.world.CreateObject(id + "(Clone)");
    go.tag = "Ghost";
    go.AddChild("Body").AddComponent<MeshRenderer>(Shape::Box, Color{0.5f, 0.4f, 0.3f, 1});
    const Vector3 eye = View(scene).position();
    go.transform().SetPosition({x, 0, eye.z + ahead});
    return go;
}

TEST(HitFeedback, AHitFlashesTheEdgeKicksTheCameraAcrossAndPlaysTheHitClipThenSettles) {
    RunnerScene scene;
    scene.Step();
    const Vector3 pose = View(scene).localPosition();
    const UIImage& edge = *scene.parts.hud.hitEdge;
    EXPECT_FALSE(edge.gameObject().activeSelf());

    scene.Touch("Ghost", "alien(Clone)");  // 30 of 100
    ASSERT_EQ(scene.runner->health, 70);
    EXPECT_EQ(scene.world.audio().recent(0).clip, &clips::kHit);
    scene.Step(3);
    EXPECT_TRUE(edge.gameObject().activeSelf());
    EXPECT_GT(edge.color.a, 0.3f);
    EXPECT_GT(edge.color.r, 0.8f);
    const Vector3 kicked = View(scene).localPosition();
    EXPECT_GT(std::fabs(kicked.x - pose.x) + std::fabs(kicked.y - pose.y), 0.01f);
    EXPECT_EQ(kicked.z, pose.z);  // never along the corridor while the run goes on

    scene.Step(60);
    EXPECT_FALSE(edge.gameObject().activeSelf());
    EXPECT_EQ(View(scene).localPosition(), pose);
    EXPECT_FALSE(scene.menuPanel->activeSelf());
}

TEST(HitFeedback, AFatalCatchShowsTheFigureThenGoesDarkBeforeTheResultScreenAndAContinueClearsIt) {
    RunnerScene scene(RunnerOptions{}.Video());
    scene.Step();
    const Vector3 pose = View(scene).localPosition();
    GameObject& figure = scene.Touch("Ghost", "penywise(Clone)");  // 100: fatal
    ASSERT_LE(scene.runner->health, 0);
    const UIImage& dark = *scene.parts.hud.dark;
    NearFade& fade = *scene.camera->GetComponent<NearFade>();

    scene.Step(20);  // backed out of the figure, which is drawn whole
    const float gap = figure.transform().position().z - View(scene).position().z;
    EXPECT_GT(gap, 2);
    EXPECT_EQ(fade.exempt, &figure);
    EXPECT_TRUE(dark.gameObject().activeSelf());
    EXPECT_LT(dark.color.a, 0.1f);

    scene.Step(80);  // 1.7 s in: dark, the result screen not yet
    EXPECT_GT(dark.color.a, 0.8f);
    EXPECT_FALSE(scene.menuPanel->activeSelf());
    scene.Step(25);
    EXPECT_TRUE(scene.menuPanel->activeSelf());

    scene.runner->Pause(false, true);
    scene.Step();
    EXPECT_FALSE(dark.gameObject().activeSelf());
    EXPECT_EQ(View(scene).localPosition(), pose);
    EXPECT_EQ(fade.exempt, nullptr);
    EXPECT_TRUE(scene.parts.hud.readouts->activeSelf());
}

TEST(NearFade, MonstersFadeAsTheyReachTheCameraAndAreWholeAgainFartherOff) {
    RunnerScene scene;
    GameObject& m = Monster(scene, "alien", 5);  // there before the first frame, as pool copies are
    MeshRenderer& body = *m.GetComponentInChildren<MeshRenderer>();
    scene.Step();
    EXPECT_EQ(body.color.a, 1);

    struct Case {
        float ahead, alpha;
    } cases[] = {{3, 1}, {1.5f, 1}, {0.9f, 0.5f}, {0.2f, 0}, {4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ahead " + std::to_string(c.ahead));
        const Vector3 eye = View(scene).position();
        m.transform().SetPosition({0, 0, eye.z + c.ahead});
        scene.runner->StopRunning();  // the camera stays where it is measured from
        scene.Step();
        EXPECT_NEAR(body.color.a, c.alpha, 0.02f);
        EXPECT_TRUE(body.visible());  // a monster's own show and hide is not touched
    }
}

TEST(NearFade, APooledCopyFadesEachTimeItComesOutAndCountsWhenItGoesPast) {
    RunnerScene scene;
    scene.Step();  // the fade's first look: the copies are all in the pool
    scene.runner->StopRunning();
    const NearFade& fade = *scene.camera->GetComponent<NearFade>();
    PoolManager& pools = *PoolManager::Instance;
    const int32_t key = RunnerScene::KeyOf(*MonsterTemplate("banshee"));
    std::vector<MeshRenderer*> parts;
    auto place = [&](GameObject& m, float ahead) {
        m.transform().SetPosition({2.5f, 0, View(scene).position().z + ahead});  // out of the runner's way
    };
    // Every part as authored, or every part fainter than that.
    auto whole = [&] {
        for (MeshRenderer* r : parts)
            if (r->color.a < 0.5f) return false;
        return true;
    };
    auto faded = [&] {
        for (MeshRenderer* r : parts)
            if (r->color.a > 0.9f) return false;
        return true;
    };
    for (int out = 0; out < 3; ++out) {  // the pool's two copies in turn, the first of them twice
        SCOPED_TRACE("time out " + std::to_string(out));
        pools.Reuse(key, {2.5f, 0, View(scene).position().z + 20});
        GameObject& m = *pools.pool.at(key).back();
        ASSERT_TRUE(m.activeSelf());
        parts.clear();
        m.GetComponentsInChildren(parts, true);
        scene.Step();
        EXPECT_TRUE(whole());
        const int passed = fade.passed();
        place(m, 0.3f);
        scene.Step();
        EXPECT_TRUE(faded());
        place(m, -1);
        scene.Step();
        EXPECT_EQ(fade.passed(), passed + 1);
        m.SetActive(false);
        scene.Step();
    }
}

// Parts the fade does not look at are settled from bounds on where they can be: whatever way the
// monster is turned, every part shows as its drawn centre says.
TEST(NearFade, EveryPartOfATurnedMonsterShowsAsItsDrawnCentreSays) {
    RunnerScene scene;
    scene.Step();
    scene.runner->StopRunning();
    const NearFade& fade = *scene.camera->GetComponent<NearFade>();
    PoolManager& pools = *PoolManager::Instance;
    const int32_t key = RunnerScene::KeyOf(*MonsterTemplate("banshee"));
    const Vector3 turns[] = {{0, 180, 0}, {0, 90, 0}, {20, 37, 0}, {0, 0, 0}, {-15, 200, 30}};
    for (const Vector3& turn : turns) {
        SCOPED_TRACE("turn " + std::to_string(turn.x) + " " + std::to_string(turn.y) + " " +
                     std::to_string(turn.z));
        pools.Reuse(key, {2.5f, 0, View(scene).position().z + 20});
        GameObject& m = *pools.pool.at(key).back();
        std::vector<MeshRenderer*> parts;
        m.GetComponentsInChildren(parts, true);
        // Only the clips play: the kind's own steps would move it on after the fade has looked.
        for (const auto& c : m.components())
            if (!dynamic_cast<Animator*>(c.get()) && !dynamic_cast<ClipPlayer*>(c.get()) &&
                !dynamic_cast<FadeBody*>(c.get()))
                c->SetEnabled(false);
        scene.Step();
        std::vector<float> authored;
        for (const MeshRenderer* r : parts) authored.push_back(r->color.a);
        for (float ahead = 5; ahead > -4; ahead -= 0.125f) {
            m.transform().SetPosition({2.5f, 0, View(scene).position().z + ahead});
            m.transform().SetRotation(Quaternion::Euler(turn));
            scene.Step();
            scene.world.PoseForDrawing();
            const float eye = View(scene).position().z;
            for (size_t i = 0; i < parts.size(); ++i) {
                const float depth = parts[i]->transform().TransformPoint(parts[i]->offset).z - eye;
                const float along = depth >= fade.distance ? 1
                                    : depth <= fade.gone   ? 0
                                                         : (depth - fade.gone) / (fade.distance - fade.gone);
                // Near: the camera settles a hair after the fade has looked.
                ASSERT_NEAR(parts[i]->color.a, authored[i] * along, 0.01f)
                    << "part " << i << " ahead " << ahead;
            }
        }
        for (const auto& c : m.components()) c->SetEnabled(true);
        m.SetActive(false);
        scene.Step();
    }
}

TEST(HitFeedback, AWavePassedWithoutAHitSinceTheLockGetsTheClearCueAndAHitTakesItAway) {
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit" : "clear");
        RunnerScene scene;
        GameObject& m = Monster(scene, "alien", 10, 2.5f);
        scene.Step();
        scene.runner->StopRunning();
        scene.runner->LockLanes();  // the door
        scene.Step();
        if (hit) scene.Touch("Ghost", "alien(Clone)");
        const size_t sounds = scene.world.audio().count();
        m.transform().SetPosition({2.5f, 0, View(scene).position().z + 1});
        scene.Step();
        m.transform().SetPosition({2.5f, 0, View(scene).position().z - 1});
        scene.Step(2);
        const UIImage& edge = *scene.parts.hud.hitEdge;
        const bool cued =
            scene.world.audio().count() > sounds && scene.world.audio().recent(0).clip == &clips::kLaneClear;
        EXPECT_EQ(cued, !hit);
        if (!hit) {
            EXPECT_GT(edge.color.g, 0.8f);
        }
    }
}

void ShowsTheNumbers(const ResultBoard::Texts& t, int score, int best, bool isNew) {
    EXPECT_TRUE(t.group->activeInHierarchy());
    EXPECT_EQ(t.score->text, std::to_string(score));
    EXPECT_EQ(t.best->text, "best " + std::to_string(best));
    EXPECT_EQ(t.newBest->activeSelf(), isNew);
}

TEST(ResultScreen, ShowsTheScoreTheBestAndNewBestOnlyWhenTheRunBeatIt) {
    struct Case {
        int bestBefore, score;
        bool isNew;
    } cases[] = {{0, 12, true}, {12, 12, false}, {100, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.bestBefore));
        RunnerScene scene(RunnerOptions{}.Best(c.bestBefore));
        scene.PlaceAt(static_cast<float>(c.score) * 40);
        scene.Step();
        scene.LoseAndWaitForResult();
        ASSERT_TRUE(scene.menuPanel->activeSelf());
        ShowsTheNumbers(scene.parts.hud.lost, c.score, std::max(c.score, c.bestBefore), c.isNew);
        EXPECT_FALSE(scene.parts.hud.readouts->activeSelf());
    }
}

TEST(PauseMenu, ShowsNoResultNumbers) {
    RunnerScene scene;
    scene.Step();
    scene.runner->Stop(true);
    EXPECT_TRUE(scene.menuPanel->activeSelf());
    EXPECT_FALSE(scene.parts.hud.lost.group->activeInHierarchy());
    EXPECT_TRUE(scene.parts.hud.readouts->activeSelf());
}

TEST(EndScreen, AFinishedLevelRecordsAHigherBestAndShowsItWithTheHudPutAway) {
    struct Case {
        int bestBefore, bestAfter;
        bool isNew;
    } cases[] = {{50, 101, true}, {101, 101, false}, {500, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.bestBefore));
        RunnerScene scene(RunnerOptions{}.Best(c.bestBefore));
        scene.Step();
        scene.PlaceAt(4010);
        scene.Touch("End");
        scene.PlaceAt(4041);
        scene.Step(2);
        ASSERT_TRUE(scene.ending->activeSelf());
        ASSERT_EQ(scene.runner->s, 101);
        EXPECT_EQ(scene.prefs.GetInt("best"), c.bestAfter);
        EXPECT_EQ(scene.bestScore->text, std::to_string(c.bestAfter));
        ShowsTheNumbers(scene.parts.hud.finished, 101, c.bestAfter, c.isNew);
        EXPECT_FALSE(scene.parts.hud.readouts->activeSelf());
        EXPECT_FALSE(scene.pause->activeInHierarchy());
        EXPECT_FALSE(scene.healthPanel->activeInHierarchy());
    }
}

}  // namespace
}  // namespace dl
