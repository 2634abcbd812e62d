#pragma once
// The real run scene from content/, with the spawner switched off so that a test puts out the
// monsters it wants through the pool, as the spawner would, with the rolls it scripts. Its log is
// checked when it goes away, as a scene harness's is (see LogCheck).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "app/Game.h"
#include "corridor/Lanes.h"
#include "corridor/PoolManager.h"
#include "effects/ScreenFilter.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "monsters/Kinds.h"
#include "run/SwipeController.h"
#include "tasks/EnemyGenerator.h"
#include "tests/run/RunnerStage.h"
#include "tests/support/LogCheck.h"

namespace dl::testing {

class MonsterScene {
public:
    MemoryPreferences prefs;
    Game game{prefs};
    World& world = game.world();
    SwipeController* runner = nullptr;

    // `touchable` false takes the runner's trigger away, so a monster can walk through it.
    explicit MonsterScene(bool touchable = false) {
        prefs.SetInt("played", 3);  // no tutorial stop
        world.LoadScene(1);
        Frame();
        runner = SwipeController::Instance.get();
        EnemyGenerator::Instance->gameObject().SetActive(false);
        runner->GetComponent<Collider>()->SetEnabled(touchable);
        // The second tile copy laid and its props out and started: their one roll is drawn now, not
        // behind a test's scripted ones.
        runner->transform().SetPosition({0, 1, 15});
        Step(2);
        runner->transform().SetPosition({0, 1, 33});
        Step(2);
    }

    // Each frame is followed by what a window does before it draws, so tests see the poses as shown.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        world.Step();
        world.PoseForDrawing();
    }
    template <class P>
    int StepUntil(int maxFrames, P done) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return i;
            Frame();
        }
        return done() ? maxFrames : -1;
    }

    // Puts the rig in a lane at z, standing or running; the next frame samples it as camPos.
    void PutRunner(int lane, float z, float speed) {
        runner->destination = lanes::X(lane);
        runner->transform().SetPosition({lanes::X(lane), 1, z});
        runner->camPos = runner->transform().position();
        RunnerStage::Speed(*runner, speed);
    }

    // One copy of the kind out in `lane`, `ahead` units past camPos, as the spawner places it; the
    // enable-time rolls come from `draws`, all of which must be used.
    template <class K>
    K& Spawn(std::string_view id, int lane, std::initializer_list<double> draws, float ahead = 20) {
        const Prefab& p = *MonsterTemplate(id);
        PoolManager& pools = *PoolManager::Instance;
        pools.CreatePool(p, 2);
        world.random().Script(draws);
        pools.Reuse(p.GetInstanceID(), {lanes::X(lane), 0, runner->camPos.z + ahead});
        EXPECT_EQ(world.random().scriptedLeft(), 0u) << id << " rolled fewer times than scripted";
        world.random().ClearScript();
        GameObject* copy = pools.pool.at(p.GetInstanceID()).back();
        K* k = copy->GetComponent<K>();
        EXPECT_NE(k, nullptr);
        return *k;
    }

    ScreenFilter& filter() { return *ScreenFilter::Instance; }
    float ambient() const { return world.renderSettings().ambientLight.r; }
    float dt() const { return world.frameDuration(); }

    void ExpectLogged(std::string part) { log.Expect(std::move(part)); }

    LogCheck log{world.log()};
};

inline bool Out(const Component& c) {
    return c.gameObject().activeSelf();
}

}  // namespace dl::testing
