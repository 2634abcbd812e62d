#pragma once
// A run scene cut down to what the lane display, the doors and the spawner touch: the save store, a
// stand-in runner, the pool and the spawner as the run authors them, and track tiles laid by the
// test from the authored tile (gate, door, three lane labels). The spawner's monsters are plain
// tagged templates the test chooses.
//
// The runner's object stays inactive: its own steps are not under test here, so the tests set its
// lock, position, score and task by hand, as its gate and its motion would.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/models/Pickups.h"
#include "content/models/Tiles.h"
#include "content/scenes/RunScene.h"
#include "content/scenes/SaveStore.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "corridor/PoolManager.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/TextMesh.h"
#include "meta/SaveLoad.h"
#include "run/SwipeController.h"
#include "sound/Clips.h"
#include "tasks/Door.h"
#include "tasks/EnemyGenerator.h"
#include "tasks/Hue.h"
#include "tasks/Tile.h"
#include "tests/run/RunnerStage.h"
#include "tests/support/SceneHarness.h"

namespace dl::testing {

// The option text a tile of that glyph and hue shows.
inline std::string ColorOption(char glyph, float hue) {
    std::string s;
    WriteOption(s, glyph, hue);
    return s;
}

// A task that is exactly what the test says it is.
class FixedTask : public IGenerator {
public:
    GameType kind = GameType::Text;

    void Set(GameType k, LanePattern p, LaneTexts options = {}) {
        kind = k;
        pattern_ = p;
        hasTask_ = true;
        correct_ = "task";
        options_ = std::move(options);
    }

    GameType gameType() const override { return kind; }
    const LanePattern* direction() const override { return hasTask_ ? &pattern_ : nullptr; }
    void SetDirection(const LanePattern* d) override {
        hasTask_ = d != nullptr;
        if (d) pattern_ = *d;
    }
    const std::optional<std::string>& correctText() const override { return correct_; }
    void SetCorrectText(std::optional<std::string> t) override { correct_ = std::move(t); }
    // Word phrases have no per-lane options.
    const LaneTexts* text() const override { return kind == GameType::Text ? nullptr : &options_; }
    void SetText(const LaneTexts& t) override { options_ = t; }
    // Rewritten in place, as a generator does from one task to the next.
    LaneTexts& Options() { return options_; }
    void Generate(int) override {}

private:
    LanePattern pattern_{1, 1, 1};
    bool hasTask_ = false;
    std::optional<std::string> correct_;
    LaneTexts options_;
};

struct TrackOptions {
    std::vector<std::string> templates{"banshee", "nun", "wendigo"};  // the spawner's monster templates
    std::vector<std::string> unlocked{"banshee", "wendigo"};          // the save's unlocked ids
    int played = 2;                                                   // 1 is the player's first run
    bool doorSounds = true;
};

// One track tile as the game lays it: the tile component, its labels and its door.
struct TileParts {
    GameObject* root = nullptr;
    Tile* tile = nullptr;
    std::vector<GameObject*> labels;
    std::vector<TextMesh*> meshes;
    GameObject* doorObject = nullptr;
    Door* door = nullptr;
    Animator* anim = nullptr;

    bool LabelsShown() const {
        for (auto* l : labels)
            if (!l->activeSelf()) return false;
        return true;
    }
    bool LabelsHidden() const {
        for (auto* l : labels)
            if (l->activeSelf()) return false;
        return true;
    }
};

class TrackScene : public SceneHarness {
public:
    std::vector<std::unique_ptr<Prefab>> monsters;

    SwipeController* runner = nullptr;
    FixedTask* task = nullptr;
    EnemyGenerator* spawner = nullptr;
    GameObject* body = nullptr;  // stands in for the runner's collider when a door must be passed

    explicit TrackScene(TrackOptions o = {}) : options_(std::move(o)) {
        for (const auto& id : options_.templates)
            monsters.push_back(std::make_unique<Prefab>(
                id, [](GameObject& g) { Tagged(g, "Ghost"); }, Vector3{0, 0, -100}));
        prefs.SetInt("played", options_.played);
        LoadScene([this](World& w) { Build(w); });
    }

    // A tile copied from the authored template, as the track generator lays one.
    TileParts& LayTile(float z) {
        GameObject* root = world.Instantiate(content::TrackTile(), {0, 0, z}, {});
        TileParts t;
        t.root = root;
        t.tile = root->GetComponent<Tile>();
        t.labels = t.tile->texts;
        for (GameObject* l : t.labels) t.meshes.push_back(l->GetComponent<TextMesh>());
        t.door = root->GetComponentInChildren<Door>();
        t.doorObject = &t.door->gameObject();
        t.anim = t.doorObject->GetComponent<Animator>();
        t.door->playSound = options_.doorSounds;
        tiles_.push_back(std::move(t));
        return tiles_.back();
    }

    // The body walks into the door's trigger and the next frame reports the contact.
    void Pass(const TileParts& t) {
        body->transform().SetPosition(t.doorObject->GetComponent<Collider>()->worldCenter());
        Step();
        body->transform().SetPosition({0, 1, -1000});
        Step();
    }

    // The runner's position as its motion would have sampled it.
    void RunnerAt(float z) { runner->camPos = {0, 1, z}; }

    const Prefab& Monster(const std::string& id) const {
        for (const auto& m : monsters)
            if (m->name == id) return *m;
        throw std::invalid_argument("no template " + id);
    }
    // Every copy of a template, on or off.
    std::vector<GameObject*> Copies(const Prefab& p) const {
        std::vector<GameObject*> out;
        for (const auto& o : world.objects())
            if (o->name == p.name + kCloneSuffix) out.push_back(o.get());
        return out;
    }
    std::vector<GameObject*> ActiveCopies(const Prefab& p) const {
        std::vector<GameObject*> out;
        for (GameObject* g : Copies(p))
            if (g->activeSelf()) out.push_back(g);
        return out;
    }
    std::vector<GameObject*> ActiveMonsters() const {
        std::vector<GameObject*> out;
        for (const auto& m : monsters)
            for (GameObject* g : ActiveCopies(*m)) out.push_back(g);
        return out;
    }

private:
    static void Tagged(GameObject& g, const char* tag) {
        g.tag = tag;
        g.AddComponent<Collider>();
    }

    void Build(World& w) {
        content::AddSaveStore(w).GetComponent<SaveLoad>()->gamedata->enemy = options_.unlocked;

        GameObject& rig = w.CreateObject("Player");
        rig.SetActive(false);
        runner = rig.AddComponent<SwipeController>();
        Runner::Instance = runner;
        auto fixed = std::make_unique<FixedTask>();
        task = fixed.get();
        runner->generator = std::move(fixed);

        body = &w.CreateObject("Body");
        body->transform().SetPosition({0, 1, -1000});
        auto* c = body->AddComponent<Collider>();
        c->body = true;
        c->size = {1, 2, 1};

        content::AddPool(w);
        spawner = &content::AddSpawner(w);
        spawner->enemies.clear();
        for (const auto& m : monsters) spawner->enemies.push_back(m.get());
    }

    TrackOptions options_;
    std::deque<TileParts> tiles_;  // stable addresses for the references handed out
};

}  // namespace dl::testing
