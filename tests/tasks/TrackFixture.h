#pragma once
// A run scene cut down to what the lane display, the doors and the spawner touch: the save store,
// the runner, the pool and the spawner, plus track tiles copied from a tile template that carries
// three lane labels and a door with its opening animation.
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

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Preferences.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "track/PoolManager.h"
#include "run/SwipeController.h"
#include "tasks/Door.h"
#include "tasks/EnemyGenerator.h"
#include "track/IGenerator.h"
#include "tasks/Tile.h"
#include "track/Lanes.h"

namespace dl::testing {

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
    int played = 2;                                                    // 1 is the player's first run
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

class TrackScene {
public:
    static constexpr float kDoorAhead = 10;      // the door's place on its tile
    static constexpr float kDoorEventTime = 0.5f;  // when the opening asks for a spawn

    // Declared before the world so that they outlive every copy made from them.
    MemoryPreferences prefs;
    AudioClip doorClip{"door", 1};
    std::vector<std::unique_ptr<Prefab>> monsters;
    Prefab medkit{"Medkit", [](GameObject& g) { Tagged(g, "Med"); }, {0, 0, -100}};
    Prefab coin{"Coin", [](GameObject& g) { Tagged(g, "Coin"); }, {0, 0, -100}};
    Prefab tileTemplate{"Tile", [this](GameObject& g) { BuildTile(g); }};
    World world{prefs};

    SwipeController* runner = nullptr;
    FixedTask* task = nullptr;
    EnemyGenerator* spawner = nullptr;
    GameObject* body = nullptr;  // stands in for the runner's collider when a door must be passed

    explicit TrackScene(TrackOptions o = {}) : options_(std::move(o)) {
        for (const auto& id : options_.templates)
            monsters.push_back(std::make_unique<Prefab>(id, [](GameObject& g) { Tagged(g, "Ghost"); },
                                                        Vector3{0, 0, -100}));
        prefs.SetInt("played", options_.played);
        world.log().Capture(true);
        world.RegisterScene(1, "Game", [this](World& w) { Build(w); });
        world.LoadScene(1);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }

    // A tile copied from the template, as the track generator lays one.
    TileParts& LayTile(float z) {
        GameObject* root = world.Instantiate(tileTemplate, {0, 0, z}, {});
        tiles_.push_back(std::move(pending_));
        tiles_.back().root = root;
        return tiles_.back();
    }

    // The body walks into the door's volume and the next frame reports the contact.
    void Pass(const TileParts& t) {
        body->transform().SetPosition(t.doorObject->transform().position());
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

    // A failure inside a step is caught and only logged; a test must not miss it.
    bool StepsFailed() { return world.log().Contains("exception"); }
    std::string Log() {
        std::string all;
        for (const auto& l : world.log().lines()) all += l + "\n";
        return all;
    }

private:
    static void Tagged(GameObject& g, const char* tag) {
        g.tag = tag;
        g.AddComponent<Collider>();
    }

    void Build(World& w) {
        SaveLoad::GameData start;
        start.enemy = options_.unlocked;
        w.CreateObject("SaveLoad").AddComponent<SaveLoad>(std::move(start));

        GameObject& rig = w.CreateObject("Player");
        rig.SetActive(false);
        runner = rig.AddComponent<SwipeController>();
        SwipeController::Instance = runner;
        Runner::Instance = runner;
        auto fixed = std::make_unique<FixedTask>();
        task = fixed.get();
        runner->generator = std::move(fixed);

        body = &w.CreateObject("Body");
        body->transform().SetPosition({0, 1, -1000});
        auto* c = body->AddComponent<Collider>();
        c->body = true;
        c->size = {1, 2, 1};

        w.CreateObject("Pool").AddComponent<PoolManager>();
        spawner = w.CreateObject("Spawner").AddComponent<EnemyGenerator>();
        for (const auto& m : monsters) spawner->enemies.push_back(m.get());
        spawner->items = {&medkit, &coin};
    }

    void BuildTile(GameObject& root) {
        pending_ = {};
        auto* tile = root.AddComponent<Tile>();
        const char* names[] = {"Left", "Center", "Right"};
        for (int i = 0; i < 3; ++i) {
            GameObject& label = root.AddChild(names[i]);
            label.transform().SetLocalPosition({lanes::X(i), 2, kDoorAhead - 2});
            pending_.labels.push_back(&label);
            pending_.meshes.push_back(label.AddComponent<TextMesh>());
        }
        tile->texts = pending_.labels;
        pending_.tile = tile;

        GameObject& door = root.AddChild("Door");
        door.transform().SetLocalPosition({0, 1, kDoorAhead});
        auto* volume = door.AddComponent<Collider>();
        volume->size = {7.5f, 3, 0.5f};
        auto* anim = door.AddComponent<Animator>();
        int closed = anim->AddState("Closed", 1, true);
        int opening = anim->AddState("Opening", 1);
        anim->AddTransition(closed, opening, "start", 1);
        anim->AddTransition(opening, closed, "start", 0);
        auto* d = door.AddComponent<Door>();
        d->clip = &doorClip;
        d->playSound = options_.doorSounds;
        anim->AddEvent(opening, kDoorEventTime, [d] { d->Create(0); });
        pending_.doorObject = &door;
        pending_.door = d;
        pending_.anim = anim;
    }

    TrackOptions options_;
    TileParts pending_;
    std::deque<TileParts> tiles_;  // stable addresses for the references handed out
};

}  // namespace dl::testing
