#pragma once
// The run scene as the game authors it, with two parts swapped: the track lays bare tiles (no gate,
// door or labels, so the lanes stay open until a test locks them) and the runner's generator hands
// out the task a test chooses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/models/Pickups.h"
#include "content/scenes/RunScene.h"
#include "corridor/PoolManager.h"
#include "corridor/TileGenerator.h"
#include "effects/ScreenFilter.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "engine/UI.h"
#include "meta/SaveLoad.h"
#include "run/SwipeController.h"
#include "sound/Clips.h"
#include "tests/support/Recorder.h"
#include "tests/support/SceneHarness.h"

namespace dl::testing {

// Hands out the task it is told and remembers the complexity it was asked for.
class ScriptedGenerator : public IGenerator {
public:
    GameType kind = GameType::Text;
    std::string next = "not left";
    int calls = 0;
    int lastComplexity = -1;

    GameType gameType() const override { return kind; }
    const LanePattern* direction() const override { return correct_ ? &pattern_ : nullptr; }
    void SetDirection(const LanePattern* d) override {
        if (d) pattern_ = *d;
    }
    const std::optional<std::string>& correctText() const override { return correct_; }
    void SetCorrectText(std::optional<std::string> t) override { correct_ = std::move(t); }
    const LaneTexts* text() const override { return nullptr; }
    void SetText(const LaneTexts&) override {}
    void Generate(int complexity) override {
        ++calls;
        lastComplexity = complexity;
        correct_ = next;
    }
    // A task with these right lanes, as if a gate had just handed it out.
    void Hand(const LanePattern& right) {
        pattern_ = right;
        correct_ = next;
    }

private:
    LanePattern pattern_{1, 0, 0};
    std::optional<std::string> correct_;
};

class RunnerScene;

// What the preferences and the ad network hold when the scene starts.
struct RunnerOptions {
    int played = 2;  // runs started, this one included; 1 is the first run ever
    int best = 0;
    bool videoReady = false;
    std::optional<std::string> data;  // the stored record
    std::function<void(RunnerScene&)> beforeSetUp;

    RunnerOptions& Played(int n) {
        played = n;
        return *this;
    }
    RunnerOptions& Best(int n) {
        best = n;
        return *this;
    }
    RunnerOptions& Video(bool ready = true) {
        videoReady = ready;
        return *this;
    }
    RunnerOptions& Data(std::string text) {
        data = std::move(text);
        return *this;
    }
    // Changes the built scene before its set-up steps run.
    RunnerOptions& BeforeSetUp(std::function<void(RunnerScene&)> change) {
        beforeSetUp = std::move(change);
        return *this;
    }
};

// A base ahead of the harness, so that the journal outlives the world, whose teardown still tells
// the recorder.
struct RunnerJournal {
    Journal journal;  // the task banner's steps, as "unlock.<step>"
};

class RunnerScene : public RunnerJournal, public SceneHarness {
public:
    static constexpr int kScreenW = 1000, kScreenH = 2000;

    Prefab trackTile{"Tile", [](GameObject&) {}};
    Prefab endTile{"EndTile", [](GameObject&) {}};
    content::RunScene parts;

    GameObject* rig = nullptr;
    SwipeController* runner = nullptr;
    ScriptedGenerator* generator = nullptr;
    Animator* anim = nullptr;
    Camera* camera = nullptr;
    GameObject *menuPanel = nullptr, *unlock = nullptr, *healthPanel = nullptr, *pause = nullptr,
               *back = nullptr, *shop = nullptr, *ending = nullptr, *tutorial = nullptr;
    std::vector<GameObject*> contin;
    UIText *score = nullptr, *coins = nullptr, *bestScore = nullptr;
    UIImage* healthBar = nullptr;
    TextMesh* taskText = nullptr;

    explicit RunnerScene(RunnerOptions o = {}) : SceneHarness(kScreenW, kScreenH) {
        prefs.SetInt("played", o.played);
        prefs.SetInt("best", o.best);
        if (o.data) prefs.SetString("data", *o.data);
        // A video is ready from the start, or never: the network's own loading stays out of the way.
        if (o.videoReady)
            ads.Preload(AdType::RewardedVideo);
        else
            ads.Configure({AdNetworkMode::NeverLoads});
        LoadScene([this, change = o.beforeSetUp](World& w) {
            Build(w);
            if (change) change(*this);
        });
        // The filter installed a generator of its own draw; the tests script theirs.
        auto scripted = std::make_unique<ScriptedGenerator>();
        generator = scripted.get();
        runner->generator = std::move(scripted);
    }

    // Puts the rig at z and lets one frame sample it.
    void PlaceAt(float z) {
        Vector3 p = rig->transform().position();
        rig->transform().SetPosition({p.x, p.y, z});
    }

    // An object with the tag, standing on the rig, so that the next frame reports the contact.
    GameObject& Touch(const std::string& tag, const std::string& name = "thing") {
        GameObject& go = world.CreateObject(name);
        go.tag = tag;
        go.transform().SetPosition(rig->transform().position());
        go.AddComponent<Collider>();
        Step();
        return go;
    }

    void Lose() { Touch("FadeEnemy"); }
    // The result screen comes 2 s after the loss.
    void LoseAndWaitForResult() {
        Lose();
        Step(2 * 60 + 2);
    }

    SaveLoad::GameData& record() { return *SaveLoad::Instance->gamedata; }
    ScreenFilter& filter() { return *ScreenFilter::Instance; }
    static int32_t KeyOf(const Prefab& p) { return p.GetInstanceID(); }

private:
    void Build(World& w) {
        parts = content::BuildRunScene(w);
        parts.track->tiles = {&trackTile, &endTile};

        rig = parts.rig;
        runner = parts.runner;
        anim = rig->GetComponent<Animator>();
        camera = rig->GetComponentInChildren<Camera>();
        unlock = parts.banner;
        taskText = unlock->GetComponent<TextMesh>();
        unlock->AddComponent<Recorder>(journal, "unlock");

        const content::RunHud& hud = parts.hud;
        menuPanel = hud.menuPanel;
        healthPanel = hud.healthPanel;
        pause = hud.pause;
        back = hud.back;
        shop = hud.shop;
        ending = hud.ending;
        tutorial = hud.tutorial;
        contin = hud.contin;
        score = hud.score;
        coins = hud.coins;
        bestScore = hud.bestScore;
        healthBar = hud.healthBar;
    }
};

}  // namespace dl::testing
