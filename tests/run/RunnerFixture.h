#pragma once
// A small run scene with every part the runner, the pool and the track need: the save store, the
// camera, the HUD and panels, the rig, the screen filter, the pool, the spawner and the track
// generator, built as one scene so that set-up runs in creation order, as in the game.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SaveStore.h"
#include "effects/ScreenFilter.h"
#include "engine/AdService.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Preferences.h"
#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalReviewService.h"
#include "platform/local/MainThreadDispatcher.h"
#include "track/PoolManager.h"
#include "run/SwipeController.h"
#include "run/TileGenerator.h"
#include "tasks/EnemyGenerator.h"
#include "tests/support/Recorder.h"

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

private:
    LanePattern pattern_{1, 0, 0};
    std::optional<std::string> correct_;
};

// What the preferences and the ad network hold when the scene starts.
struct RunnerOptions {
    int played = 2;  // runs started, this one included; 1 is the first run ever
    int best = 0;
    bool videoReady = false;
    std::optional<std::string> data;  // the stored record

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
};

class RunnerScene {
public:
    static constexpr int kScreenW = 1000, kScreenH = 2000;

    // Declared before the world so that they outlive everything that points at them.
    MemoryPreferences prefs;
    MainThreadDispatcher dispatcher;
    LocalReviewService review{dispatcher};
    LocalAdService ads;
    AudioClip fatalHit{"fatal", 1}, hit{"hit", 1}, unused{"unused", 1}, endTrack{"end", 60},
        track{"track", 60};
    Prefab trackTile{"Tile", [](GameObject&) {}};
    Prefab endTile{"EndTile", [](GameObject&) {}};
    Prefab medkit{"Medkit", [](GameObject& g) { Pickup(g, "Med"); }, {0, 0, -100}};
    Prefab coin{"Coin", [](GameObject& g) { Pickup(g, "Coin"); }, {0, 0, -100}};
    Journal journal;
    World world{prefs};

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

    explicit RunnerScene(RunnerOptions o = {}) {
        prefs.SetInt("played", o.played);
        prefs.SetInt("best", o.best);
        if (o.data) prefs.SetString("data", *o.data);
        if (o.videoReady) ads.loaded = AdType::RewardedVideo;
        Services& sv = world.services();
        sv.dispatcher = &dispatcher;
        sv.review = &review;
        sv.ads = &ads;
        world.input().SetScreen(kScreenW, kScreenH);
        world.RegisterScene(1, "Game", [this](World& w) { Build(w); });
        world.LoadScene(1);
        // The filter installed a generator of its own draw; the tests script theirs.
        auto scripted = std::make_unique<ScriptedGenerator>();
        generator = scripted.get();
        runner->generator = std::move(scripted);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    template <class P>
    bool StepUntil(int maxFrames, P done) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world.Step();
        }
        return done();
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

    // Pointer input in pixels, one frame each.
    void Press(float x, float y) {
        world.input().PointerDown(x, y);
        Step();
    }
    void MoveTo(float x, float y) {
        world.input().PointerMove(x, y);
        Step();
    }
    void Release(float x, float y) {
        world.input().PointerUp(x, y);
        Step();
    }
    // A whole swipe of dx pixels from the screen centre: press, move, release.
    void Swipe(float dx, float dy = 0) {
        float x = kScreenW / 2.0f, y = kScreenH / 2.0f;
        Press(x, y);
        MoveTo(x + dx, y + dy);
        Release(x + dx, y + dy);
    }

    void Lose() { Touch("FadeEnemy"); }
    // The result screen comes 2 s after the loss.
    void LoseAndWaitForResult() {
        Lose();
        Step(2 * 60 + 2);
    }

    SaveLoad::GameData& record() { return *SaveLoad::Instance->gamedata; }
    ScreenFilter& filter() { return *ScreenFilter::Instance; }
    int32_t KeyOf(const Prefab& p) const { return p.GetInstanceID(); }

private:
    static void Pickup(GameObject& g, const char* tag) {
        g.tag = tag;
        g.AddComponent<Collider>();
    }

    GameObject& Panel(World& w, const char* name, bool active) {
        GameObject& g = w.CreateObject(name);
        g.SetActive(active);
        return g;
    }

    void Build(World& w) {
        content::AddSaveStore(w);

        score = w.CreateObject("Score").AddComponent<UIText>("0");
        coins = w.CreateObject("Coins").AddComponent<UIText>("");
        bestScore = w.CreateObject("BestScore").AddComponent<UIText>("");
        healthBar = w.CreateObject("HealthBar").AddComponent<UIImage>(Color{1, 0, 0, 1});
        menuPanel = &Panel(w, "MenuPanel", false);
        healthPanel = &Panel(w, "HealthPanel", true);
        pause = &Panel(w, "Pause", true);
        back = &Panel(w, "Back", true);
        shop = &Panel(w, "Shop", false);
        ending = &Panel(w, "Ending", false);
        tutorial = &Panel(w, "Tutorial", false);
        const char* pieces[] = {"ContinFrame", "Continue", "Bronze", "Silver", "Gold"};
        for (const char* n : pieces) contin.push_back(&Panel(w, n, false));
        unlock = &w.CreateObject("Unlock");
        taskText = unlock->AddComponent<TextMesh>();
        unlock->AddComponent<Recorder>(journal, "unlock");

        rig = &w.CreateObject("Player");
        rig->transform().SetPosition({0, 1, 0});
        auto* body = rig->AddComponent<Collider>();
        body->body = true;
        body->size = {1, 2, 1};
        rig->AddComponent<AudioSource>()->clip = &track;
        rig->AddComponent<AudioSource>()->clip = &track;
        GameObject& cam = rig->AddChild("Camera");
        cam.tag = "MainCamera";
        camera = cam.AddComponent<Camera>();
        GameObject& model = rig->AddChild("Model");
        anim = model.AddComponent<Animator>();
        anim->AddState("Idle", 1, true);
        anim->AddParameter("Enemy");
        runner = rig->AddComponent<SwipeController>();
        runner->menuPanel = menuPanel;
        runner->unlock = unlock;
        runner->healthPanel = healthPanel;
        runner->pause = pause;
        runner->back = back;
        runner->shop = shop;
        runner->ending = ending;
        runner->tutorial = tutorial;
        runner->contin = contin;
        runner->score = score;
        runner->coins = coins;
        runner->bestScore = bestScore;
        runner->healthBar = healthBar;
        runner->endSound = {&fatalHit, &hit, &unused, &endTrack};

        w.CreateObject("PostProcessing").AddComponent<ScreenFilter>();
        w.CreateObject("Pool").AddComponent<PoolManager>();
        auto* spawner = w.CreateObject("Spawner").AddComponent<EnemyGenerator>();
        spawner->items = {&medkit, &coin};
        w.CreateObject("Track").AddComponent<TileGenerator>()->tiles = {&trackTile, &endTile};
    }
};

}  // namespace dl::testing
