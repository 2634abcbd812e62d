/*
 * Checks how the spawner turns a pending request into monsters and a pickup. A request is the
 * generate flag, set directly or by a door's Create, and the next frame consumes it. Random draws
 * are taken in a fixed order: the monster kind, the pickup roll, then a lane if the roll gives a
 * pickup. Most tests script those draws and compare which pooled copies became active and where
 * they stand, and the last one covers hiding them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corridor/Lanes.h"
#include "tests/tasks/TrackFixture.h"

namespace dl {
namespace {

using testing::TrackOptions;
using testing::TrackScene;

constexpr float kRunnerZ = 123;

// Sorted, so a comparison does not depend on the order in which the pool hands out its copies.
std::vector<float> SortedX(const std::vector<GameObject*>& objects) {
    std::vector<float> xs;
    for (auto* g : objects) xs.push_back(g->transform().position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A started spawner with the runner at kRunnerZ and a score past the first-run grace.
struct Spawner {
    TrackScene scene;
    explicit Spawner(TrackOptions o = {}) : scene(std::move(o)) {
        // The first step starts the spawner, so its pools exist before a test asks for anything.
        scene.Step();
        scene.RunnerAt(kRunnerZ);
        scene.runner->s = 10;
    }
    // One door's request, served in the next frame, with the draws the test chose.
    void Spawn(LanePattern pattern, std::initializer_list<double> draws) {
        scene.task->Set(GameType::Text, pattern);
        // Script before the step that serves the request. Each list must match the draws exactly,
        // since one value too many fails the check below.
        scene.world.random().Script(draws);
        scene.spawner->generate = true;
        scene.Step();
        EXPECT_EQ(scene.world.random().scriptedLeft(), 0u) << "draws left unused";
    }
    int32_t Key(const std::string& id) const { return scene.Monster(id).GetInstanceID(); }
};

TEST(SpawnerSetUp, PoolsTwoCopiesOfEachUnlockedTemplateAndOneOfEachPickup) {
    TrackOptions o;
    o.templates = {"banshee", "nun", "wendigo"};
    o.unlocked = {"wendigo", "Nun", "banshee"};  // save order, and a name that differs in case
    Spawner sp(o);
    TrackScene& scene = sp.scene;

    // The list follows the templates' order, not the save's, and the match is case-sensitive:
    // "Nun" does not unlock "nun", which gets no copies either. An index drawn later points into
    // this list, so 0 is the banshee and 1 the wendigo.
    EXPECT_EQ(scene.spawner->active, (std::vector<int32_t>{sp.Key("banshee"), sp.Key("wendigo")}));
    EXPECT_EQ(scene.Copies(scene.Monster("banshee")).size(), 2u);
    EXPECT_EQ(scene.Copies(scene.Monster("nun")).size(), 0u);
    EXPECT_EQ(scene.Copies(scene.Monster("wendigo")).size(), 2u);
    EXPECT_EQ(scene.Copies(content::Medkit()).size(), 1u);
    EXPECT_EQ(scene.Copies(content::Coin()).size(), 1u);
    EXPECT_TRUE(scene.ActiveMonsters().empty());
    EXPECT_FALSE(scene.spawner->generate);
}

TEST(Spawn, OneKindIntoEveryWrongLane20Ahead) {
    struct Case {
        LanePattern pattern;
        std::vector<float> xs;
    };
    // A 0 in the pattern marks a wrong lane, and the lanes lie at x -2.5, 0 and 2.5. So {0, 1, 0}
    // puts monsters at -2.5 and 2.5. No pattern here has more than two wrong lanes, which the two
    // pooled copies can fill.
    const Case cases[] = {
        {{1, 0, 0}, {0, 2.5f}},
        {{1, 0, 1}, {0}},
        {{0, 0, 1}, {-2.5f, 0}},
        {{0, 1, 0}, {-2.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pattern[0] << c.pattern[1] << c.pattern[2]);
        Spawner sp;
        TrackScene& scene = sp.scene;
        sp.Spawn(c.pattern, {1, 0});  // the second unlocked kind, no pickup

        EXPECT_EQ(scene.spawner->randomEnemy, 1);
        auto placed = scene.ActiveCopies(scene.Monster("wendigo"));
        EXPECT_EQ(SortedX(placed), c.xs);
        for (auto* g : placed) {
            EXPECT_FLOAT_EQ(g->transform().position().y, 0);
            EXPECT_FLOAT_EQ(g->transform().position().z, kRunnerZ + 20);
        }
        // Equal totals mean that no other kind was placed beside the drawn one.
        EXPECT_EQ(scene.ActiveMonsters().size(), placed.size());
    }
}

TEST(Spawn, PickupRollDecidesWhatLies35AheadInTheDrawnLane) {
    struct Case {
        int roll;
        int lane;            // -1: no lane is drawn
        std::string pickup;  // empty: none
    };
    // The rolls sit at the edges of each outcome: 0 and 1 give nothing, 2 and 7 a coin, 8 and 9 a
    // medkit.
    const Case cases[] = {{0, -1, ""},    {1, -1, ""},      {2, 0, "Coin"},
                          {7, 2, "Coin"}, {8, 1, "Medkit"}, {9, 0, "Medkit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Spawner sp;
        TrackScene& scene = sp.scene;
        // Without a pickup no lane is drawn, so a third scripted value would stay unused and fail
        // Spawn's check.
        if (c.lane < 0)
            sp.Spawn({1, 0, 1}, {0, static_cast<double>(c.roll)});
        else
            sp.Spawn({1, 0, 1}, {0, static_cast<double>(c.roll), static_cast<double>(c.lane)});

        EXPECT_EQ(scene.spawner->randomItem, c.roll);
        auto coins = scene.ActiveCopies(content::Coin());
        auto medkits = scene.ActiveCopies(content::Medkit());
        EXPECT_EQ(coins.size(), c.pickup == "Coin" ? 1u : 0u);
        EXPECT_EQ(medkits.size(), c.pickup == "Medkit" ? 1u : 0u);
        // Takes whichever list holds the pickup; with no pickup both are empty and the loop does
        // nothing.
        for (auto* g : coins.empty() ? medkits : coins) {
            Vector3 p = g->transform().position();
            EXPECT_FLOAT_EQ(p.x, lanes::X(c.lane));
            EXPECT_FLOAT_EQ(p.y, 0);
            EXPECT_FLOAT_EQ(p.z, kRunnerZ + 35);
        }
    }
}

TEST(Spawn, FirstRunGivesTheFirstDoorsFreeUntilTheFirstPoint) {
    struct Case {
        int played;
        float score;
        bool spawns;
    };
    // The grace needs both a first run and a score below 1: 0.5 is still free, 1 is not, and a
    // second run spawns even at 0.
    const Case cases[] = {{1, 0, false}, {1, 0.5f, false}, {1, 1, true}, {2, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "played " << c.played << " score " << c.score);
        TrackOptions o;
        o.played = c.played;
        Spawner sp(o);
        TrackScene& scene = sp.scene;
        scene.runner->s = c.score;
        scene.task->Set(GameType::Text, {1, 0, 0});
        const auto draws = scene.world.random().draws();
        scene.spawner->generate = true;
        scene.Step();

        EXPECT_FALSE(scene.spawner->generate) << "the request is consumed either way";
        EXPECT_EQ(scene.ActiveMonsters().size(), c.spawns ? 2u : 0u);
        // A request swallowed by the grace must not touch the random sequence either.
        EXPECT_EQ(scene.world.random().draws() > draws, c.spawns);
    }
}

TEST(Spawn, RequestsBeforeTheNextFrameMakeOneSpawn) {
    Spawner sp;
    TrackScene& scene = sp.scene;
    auto& first = scene.LayTile(200);
    auto& second = scene.LayTile(230);
    scene.Step();
    // One wrong lane, so a single spawn means exactly one monster.
    scene.task->Set(GameType::Text, {1, 1, 0});
    const auto draws = scene.world.random().draws();
    scene.world.random().Script({0, 0});
    first.door->Create(0);
    second.door->Create(0);
    // The two requests set the same flag and merge into one. The extra frames would reveal a
    // second spawn served late.
    scene.Step(3);
    EXPECT_EQ(scene.world.random().draws(), draws + 2);  // one kind and one roll
    EXPECT_EQ(scene.ActiveMonsters().size(), 1u);
}

TEST(Spawn, AnIndexOutsideTheTemplatesPlacesNoMonsterButKeepsThePickup) {
    struct Case {
        const char* what;
        std::vector<std::string> unlocked;
        int drawn;
    };
    const Case cases[] = {
        {"an id without a template", {"banshee", "yeti"}, 1},
        {"nothing unlocked", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackOptions o;
        o.unlocked = c.unlocked;
        Spawner sp(o);
        TrackScene& scene = sp.scene;
        sp.Spawn({1, 0, 0}, {static_cast<double>(c.drawn), 2, 1});  // a coin in the centre lane

        EXPECT_EQ(scene.spawner->randomEnemy, c.drawn);
        EXPECT_TRUE(scene.ActiveMonsters().empty());
        auto coins = scene.ActiveCopies(content::Coin());
        ASSERT_EQ(coins.size(), 1u);
        EXPECT_FLOAT_EQ(coins[0]->transform().position().x, 0);
        EXPECT_FLOAT_EQ(coins[0]->transform().position().z, kRunnerZ + 35);

        scene.spawner->DisableAll();  // a continue after such a spawn has nothing to clear
    }
}

TEST(SpawnCleanUp, DisableAllHidesTheLatestKindAndDisableItemsItsPickup) {
    Spawner sp;
    TrackScene& scene = sp.scene;
    sp.Spawn({1, 0, 1}, {0, 8, 0});  // a banshee and a medkit
    // Moves the runner on without clearing the first spawn, so both spawns are out at once.
    sp.scene.RunnerAt(kRunnerZ + 30);
    sp.Spawn({1, 0, 0}, {1, 2, 2});  // two wendigos and a coin
    ASSERT_EQ(scene.ActiveCopies(scene.Monster("banshee")).size(), 1u);
    ASSERT_EQ(scene.ActiveCopies(scene.Monster("wendigo")).size(), 2u);

    // Only the kind drawn last is hidden; the banshee from the spawn before stays active.
    scene.spawner->DisableAll();
    EXPECT_TRUE(scene.ActiveCopies(scene.Monster("wendigo")).empty());
    EXPECT_EQ(scene.ActiveCopies(scene.Monster("banshee")).size(), 1u);

    // The argument picks the pickup: 1 hides the coin and leaves the medkit, 0 hides the medkit.
    scene.spawner->DisableItems(1);
    EXPECT_TRUE(scene.ActiveCopies(content::Coin()).empty());
    EXPECT_EQ(scene.ActiveCopies(content::Medkit()).size(), 1u);
    scene.spawner->DisableItems(0);
    EXPECT_TRUE(scene.ActiveCopies(content::Medkit()).empty());
}

}  // namespace
}  // namespace dl
