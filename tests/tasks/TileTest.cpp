// This binary also counts every allocation made through new: steady play must not touch the heap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Math.h"
#include "tasks/Hue.h"
#include "tests/support/CountAllocations.h"
#include "tests/tasks/TrackFixture.h"

namespace dl {
namespace {

using testing::ColorOption;
using testing::TileParts;
using testing::TrackScene;

std::vector<std::string> Texts(const TileParts& t) {
    std::vector<std::string> out;
    for (auto* m : t.meshes) out.push_back(m->text);
    return out;
}

// Three tiles ahead of the runner; the doors' first frame sets the lock, so their labels start hidden.
struct ThreeTiles : ::testing::Test {
    TrackScene scene;
    std::vector<TileParts*> tiles;

    void SetUp() override {
        scene.task->Set(GameType::Symbol, {0, 1, 0}, {"4817", "4812", "4212"});
        for (float z : {0.0f, 30.0f, 60.0f}) tiles.push_back(&scene.LayTile(z));
        scene.Step();
        ASSERT_TRUE(scene.runner->locking);
    }
};

TEST_F(ThreeTiles, LockHidesAndReleaseRefillsEveryActiveTileWithinOneFrame) {
    for (auto* t : tiles) EXPECT_TRUE(t->LabelsHidden());

    RunnerStage::Unlock(*scene.runner);  // the gate's release, with the task already issued
    scene.Step();
    for (auto* t : tiles) {
        EXPECT_TRUE(t->LabelsShown());
        EXPECT_EQ(Texts(*t), (std::vector<std::string>{"4817", "4812", "4212"}));
    }

    scene.runner->LockLanes();  // a door
    scene.Step();
    for (auto* t : tiles) EXPECT_TRUE(t->LabelsHidden());

    scene.task->Set(GameType::Symbol, {1, 0, 0}, {"AB", "AC", "BC"});
    RunnerStage::Unlock(*scene.runner);
    scene.Step();
    for (auto* t : tiles) EXPECT_EQ(Texts(*t), (std::vector<std::string>{"AB", "AC", "BC"}));
}

TEST_F(ThreeTiles, ShowingLabelsAreNotComparedWithTheTaskAgain) {
    RunnerStage::Unlock(*scene.runner);
    scene.Step();
    // A new task while the labels are up reaches them only at their next switch-on.
    scene.task->Set(GameType::Symbol, {1, 0, 0}, {"1111", "2222", "3333"});
    scene.Step(5);
    EXPECT_EQ(Texts(*tiles[0]), (std::vector<std::string>{"4817", "4812", "4212"}));
}

TEST_F(ThreeTiles, TileOffWhenTheLockChangesCatchesUpWhenLaidAgain) {
    tiles[2]->root->SetActive(false);
    RunnerStage::Unlock(*scene.runner);
    scene.Step();
    EXPECT_TRUE(tiles[2]->LabelsHidden());
    // Placed again by the pool: it resumes from its own state and acts on the lock it now sees.
    tiles[2]->root->SetActive(true);
    scene.Step();
    EXPECT_TRUE(tiles[2]->LabelsShown());
    EXPECT_EQ(Texts(*tiles[2]), (std::vector<std::string>{"4817", "4812", "4212"}));
}

TEST(TileLabels, ColourOptionsShowTheGlyphPaintedInItsHue) {
    TrackScene scene;
    TileParts& t = scene.LayTile(0);
    scene.task->Set(GameType::Color, {0, 1, 0},
                    {ColorOption('#', 0.62f), ColorOption('@', 0.37f), ColorOption('&', 0.12f)});
    scene.Step();
    RunnerStage::Unlock(*scene.runner);
    scene.Step();

    EXPECT_EQ(Texts(t), (std::vector<std::string>{"#", "@", "&"}));
    const float hues[] = {0.62f, 0.37f, 0.12f};
    for (int i = 0; i < 3; ++i) {
        Color32 want = HSVToRGB(hues[i], 0.9f, 0.75f).to32();
        Color32 got = t.meshes[static_cast<size_t>(i)]->faceColor;
        EXPECT_EQ(got, want) << "lane " << i;
        EXPECT_EQ(got.a, 255);
    }
}

TEST(TileLabels, WordPhraseRunLeavesTheLabelsEmpty) {
    TrackScene scene;
    TileParts& t = scene.LayTile(0);
    scene.task->Set(GameType::Text, {1, 0, 0});
    scene.Step();
    for (int cycle = 0; cycle < 3; ++cycle) {
        RunnerStage::Unlock(*scene.runner);
        scene.Step();
        EXPECT_TRUE(t.LabelsShown());
        EXPECT_EQ(Texts(t), (std::vector<std::string>{"", "", ""}));
        scene.runner->LockLanes();
        scene.Step();
        EXPECT_TRUE(t.LabelsHidden());
    }
}

TEST(TileLabels, LabelsWaitingForTheFirstTaskStayEmpty) {
    TrackScene scene;
    TileParts& t = scene.LayTile(0);
    scene.task->kind = GameType::Color;  // a generator that has not generated yet
    scene.Step();
    RunnerStage::Unlock(*scene.runner);
    scene.Step();
    EXPECT_TRUE(t.LabelsShown());
    EXPECT_EQ(Texts(t), (std::vector<std::string>{"", "", ""}));
}

TEST(TileRecycling, ATileUpTo40BehindStaysOnAndOneUnitFartherSwitchesOff) {
    TrackScene scene;
    TileParts& t = scene.LayTile(100);
    scene.RunnerAt(140);
    scene.Step(3);
    EXPECT_TRUE(t.root->activeSelf());
    scene.RunnerAt(141);
    scene.Step();
    EXPECT_FALSE(t.root->activeSelf());
}

// Doors, labels, spawns and recycling in steady play: lock cycles with the same options, a colour
// task whose labels change, a spawn with a pickup, and a tile falling behind.
TEST(SteadyLanes, LabelsDoorsAndSpawnsAllocateNothing) {
    TrackScene scene;
    std::vector<TileParts*> tiles;
    for (float z : {0.0f, 30.0f, 60.0f}) tiles.push_back(&scene.LayTile(z));
    scene.task->Set(GameType::Color, {1, 0, 0},
                    {ColorOption('#', 0.62f), ColorOption('@', 0.37f), ColorOption('&', 0.12f)});
    scene.runner->s = 10;
    auto cycle = [&](float runnerZ) {
        scene.RunnerAt(runnerZ);
        RunnerStage::Unlock(*scene.runner);
        scene.Step();
        scene.Pass(*tiles[1]);
        scene.Step(60);  // the door opens and asks for a spawn
    };
    cycle(5);  // every pool, queue and label reaches its working size
    tiles[1]->root->SetActive(false);
    tiles[1]->root->SetActive(true);

    // The same options again, then new ones of the same lengths: written in place.
    LaneTexts& options = scene.task->Options();
    const long before = dl::testing::Allocations();
    cycle(6);
    tiles[1]->root->SetActive(false);
    tiles[1]->root->SetActive(true);
    WriteOption(*options[0], '$', 0.25f);
    WriteOption(*options[1], '@', 0.75f);
    cycle(7);
    scene.RunnerAt(45);  // past the first tile's recycling point
    scene.Step();
    const long during = dl::testing::Allocations() - before;

    EXPECT_EQ(during, 0);
    EXPECT_FALSE(tiles[0]->root->activeSelf());
    EXPECT_EQ(tiles[1]->meshes[0]->text, "$");
    EXPECT_FALSE(scene.ActiveMonsters().empty());
}

}  // namespace
}  // namespace dl
