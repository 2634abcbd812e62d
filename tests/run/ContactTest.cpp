/*
 * Checks what the runner does when it touches something, chosen by the other object's tag: a
 * monster, a fading enemy, a gate that unlocks the lanes, the end of the run, a medkit or a coin.
 * Each case builds its own scene, steps it once, sets the state it starts from, makes the contact
 * and then reads health, speed, sound, panels and saved record. Monster contacts go through the
 * shared pool and a real frame, because their damage depends on the copy's name; the others are
 * made directly with the scene's Touch.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tasks/Hue.h"
#include "tests/run/RunnerFixture.h"

namespace dl {
namespace {

using testing::RunnerScene;

// A monster template as the spawner pools it: tagged, with a trigger volume, named by its id.
Prefab MonsterTemplate(const char* id, const char* tag = "Ghost") {
    // The lambda keeps only the pointer to the tag and may run after this function has returned,
    // so pass a string that lives on, such as a literal.
    return Prefab(id, [tag](GameObject& g) {
        g.tag = tag;
        g.AddComponent<Collider>();
    });
}

// Puts a pooled copy of the template on the runner and lets the frame report the contact.
void MeetCopy(RunnerScene& scene, const Prefab& monster) {
    // The pool must exist under the template's instance ID before Reuse can take a copy from it.
    // PoolManager::Instance has to be set by then, so the scene is built first.
    PoolManager::Instance->CreatePool(monster, 2);
    PoolManager::Instance->Reuse(monster.GetInstanceID(), scene.rig->transform().position());
    scene.Step();
}

// Damage is subtracted without a floor, and the run is lost at zero or below: the alien takes 30,
// so 31 leaves 1 and the run goes on, while 30 leaves 0 and ends it. The titan takes 80, so 50
// becomes -30.
TEST(GhostContact, CostsTheCardDamageOfTheCopysIdAndLosesAtZero) {
    struct Case {
        const char* id;
        float before, after;
        bool lost;
    } cases[] = {
        {"alien", 31, 1, false},  {"alien", 30, 0, true}, {"penywise", 100, 0, true},
        {"titan", 50, -30, true}, {"mum", 10, 10, false},  // a card without damage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.before));
        // Declared before the scene, so it is destroyed after it and the template outlives the
        // pool's use of it.
        Prefab monster = MonsterTemplate(c.id);
        RunnerScene scene;
        scene.Step();
        scene.runner->health = c.before;
        size_t sounds = scene.world.audio().count();
        int saves = scene.prefs.saves();
        MeetCopy(scene, monster);

        EXPECT_EQ(scene.runner->health, c.after);
        // An ASSERT, because the checks below read the newest sound and would otherwise judge an
        // older one.
        ASSERT_EQ(scene.world.audio().count(), sounds + 1);
        const OneShot& shot = scene.world.audio().recent(0);
        EXPECT_EQ(shot.clip, c.lost ? &clips::kFatalHit : &clips::kHit);
        EXPECT_EQ(shot.volume, c.lost ? 0.75f : 1.0f);
        EXPECT_EQ(shot.position, scene.rig->transform().position());
        EXPECT_EQ(scene.anim->GetInteger("Enemy"), c.lost ? 1 : 0);
        EXPECT_EQ(scene.runner->forwardSpeed, c.lost ? 0 : 5.2f);
        EXPECT_EQ(scene.pause->activeSelf(), !c.lost);
        EXPECT_EQ(scene.healthPanel->activeSelf(), !c.lost);
        EXPECT_EQ(scene.runner->asrc[1]->mute, c.lost);
        // Only a losing hit writes the record; a hit the runner survives leaves the save count
        // alone.
        EXPECT_EQ(scene.prefs.saves() > saves, c.lost);
    }
}

TEST(FadeEnemyContact, LosesAtOnceWithoutDamageSoundOrReaction) {
    RunnerScene scene;
    scene.Step();
    size_t sounds = scene.world.audio().count();
    int saves = scene.prefs.saves();
    scene.Touch("FadeEnemy");
    // Health stays full, so this loss does not come from the damage sum as a monster's does.
    EXPECT_EQ(scene.runner->health, 100);
    EXPECT_EQ(scene.world.audio().count(), sounds);
    EXPECT_EQ(scene.anim->GetInteger("Enemy"), 0);
    EXPECT_EQ(scene.runner->forwardSpeed, 0);
    EXPECT_FALSE(scene.pause->activeSelf());
    EXPECT_GT(scene.prefs.saves(), saves);
    // Two seconds at 60 frames a second and one frame more, by which time the menu has come up.
    scene.Step(2 * 60 + 1);
    EXPECT_TRUE(scene.menuPanel->activeSelf());
}

TEST(OtherContact, IsIgnored) {
    RunnerScene scene;
    scene.Step();
    scene.Touch("Untagged");
    scene.Touch("MainCamera");
    EXPECT_EQ(scene.runner->health, 100);
    EXPECT_EQ(scene.runner->forwardSpeed, 5.2f);
    EXPECT_TRUE(scene.pause->activeSelf());
}

// Complexity rises by one every 100 units and stops at 9: 99.9 gives 0, 100 gives 1, 950 gives 9,
// and 1500 also gives 9 rather than 15.
TEST(UnlockContact, WhileLockedIssuesATaskAtTheDistanceComplexityAndShowsIt) {
    struct Case {
        GameType kind;
        const char* correct;
        float z;
        int complexity;
        const char* shown;
        float fontSize;
    } cases[] = {
        {GameType::Text, "not left and not center", 99.9f, 0, "not left and not center", 0.8f},
        {GameType::Color, "#0.25", 100, 1, "#", 1.5f},
        {GameType::Symbol, "4821", 1500, 9, "4821", 1},
        {GameType::Symbol, "qk", 950, 9, "qk", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.correct);
        RunnerScene scene;
        scene.Step();
        scene.generator->kind = c.kind;
        scene.generator->next = c.correct;
        // A marker colour that shows whether the contact repaints the text: a colour task must
        // replace it, the other kinds must leave it.
        scene.taskText->faceColor = {1, 2, 3, 255};
        scene.runner->LockLanes();
        scene.PlaceAt(c.z);
        scene.Touch("Unlock");

        EXPECT_FALSE(scene.runner->locking);
        EXPECT_EQ(scene.generator->calls, 1);
        EXPECT_EQ(scene.generator->lastComplexity, c.complexity);
        EXPECT_EQ(scene.taskText->text, c.shown);
        EXPECT_EQ(scene.taskText->fontSize, c.fontSize);
        // The number after the glyph is the hue, here 0.25, painted at fixed saturation and value;
        // the player sees only the glyph.
        Color32 face =
            c.kind == GameType::Color ? HSVToRGB(0.25f, 0.9f, 0.75f).to32() : Color32{1, 2, 3, 255};
        EXPECT_EQ(scene.taskText->faceColor, face);
        // The banner was hidden and shown again.
        EXPECT_EQ(scene.journal.Count("unlock.OnDisable"), 1u);
        // The first enable came before the contact, the second from showing the banner again.
        EXPECT_EQ(scene.journal.Count("unlock.OnEnable"), 2u);
        EXPECT_TRUE(scene.unlock->activeSelf());
    }
}

TEST(UnlockContact, WithoutTheLockKeepsTheCurrentTask) {
    RunnerScene scene;
    scene.Step();
    scene.taskText->text = "current";
    // The lanes were not locked first, so the contact must neither ask the generator for a task
    // nor toggle the banner.
    scene.Touch("Unlock");
    EXPECT_EQ(scene.generator->calls, 0);
    EXPECT_EQ(scene.taskText->text, "current");
    EXPECT_EQ(scene.journal.Count("unlock.OnDisable"), 0u);
}

TEST(EndContact, StartsTheEndingAndTheEndScreenComesPast4040) {
    RunnerScene scene;
    scene.Step();
    scene.filter().Blur = true;
    scene.PlaceAt(4010);
    scene.Touch("End");
    SwipeController& r = *scene.runner;
    EXPECT_TRUE(r.end);
    EXPECT_EQ(r.asrc[0]->clip, &clips::kEndTrack);
    EXPECT_TRUE(r.asrc[0]->isPlaying());
    EXPECT_TRUE(r.asrc[1]->mute);
    EXPECT_EQ(scene.camera->backgroundColor, Color::white());

    scene.Step();
    // Speed closes a fifth of the gap to 2.5 each frame: 5.2 - 2.7 * 0.2 = 4.66 after the first.
    // After 120 more the gap is far below the tolerance.
    EXPECT_NEAR(r.forwardSpeed, 5.2f + (2.5f - 5.2f) * 0.2f, 1e-5);
    EXPECT_FALSE(scene.filter().Blur);
    EXPECT_TRUE(scene.filter().Bloom);
    EXPECT_NEAR(scene.filter().BloomAmount, 15 * 0.005f, 1e-6);
    scene.Step(120);
    EXPECT_NEAR(r.forwardSpeed, 2.5f, 1e-4);

    // The limit is strict: a frame begun at exactly 4040 still hides the end screen, one begun at
    // 4040.5 shows it.
    scene.PlaceAt(4040);
    scene.Step();
    EXPECT_FALSE(scene.ending->activeSelf());
    scene.PlaceAt(4040.5f);
    scene.Step();
    EXPECT_TRUE(scene.ending->activeSelf());
}

// Healing is capped: 80 + 50 is held to 100, while 20 + 50 gives 70.
TEST(MedContact, HealsFiftyUpToAHundredAndClearsTheMedkits) {
    struct Case {
        float before, after;
    } cases[] = {{80, 100}, {20, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        RunnerScene scene;
        scene.Step();
        auto& pool = *PoolManager::Instance;
        // This medkit lies far ahead and is never touched, yet it must go too; the coin beside it
        // must stay, since only the touched kind is cleared.
        pool.Reuse(scene.KeyOf(content::Medkit()), Vector3{0, 0, 300});
        pool.Reuse(scene.KeyOf(content::Coin()), Vector3{2.5f, 0, 300});
        scene.runner->health = c.before;
        GameObject& kit = scene.Touch("Med");
        EXPECT_EQ(scene.runner->health, c.after);
        EXPECT_FALSE(kit.activeSelf());
        EXPECT_FALSE(pool.pool.at(scene.KeyOf(content::Medkit())).front()->activeSelf());
        EXPECT_TRUE(pool.pool.at(scene.KeyOf(content::Coin())).front()->activeSelf());
    }
}

TEST(CoinContact, AddsOneMaskedCoinSavesAndClearsTheCoins) {
    RunnerScene scene;
    scene.Step();
    // The record holds the balance multiplied by random, so 14 with a mask of 7 means 2 coins. One
    // more coin adds 7, giving 21, shown as 3.
    scene.record().random = 7;
    scene.record().coins = 14;
    auto& pool = *PoolManager::Instance;
    pool.Reuse(scene.KeyOf(content::Coin()), Vector3{0, 0, 300});
    pool.Reuse(scene.KeyOf(content::Medkit()), Vector3{2.5f, 0, 300});
    int saves = scene.prefs.saves();

    GameObject& coin = scene.Touch("Coin");
    EXPECT_EQ(scene.record().coins, 21);
    EXPECT_EQ(scene.coins->text, "3");
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_FALSE(pool.pool.at(scene.KeyOf(content::Coin())).front()->activeSelf());
    EXPECT_TRUE(pool.pool.at(scene.KeyOf(content::Medkit())).front()->activeSelf());
    EXPECT_GT(scene.prefs.saves(), saves);
    SaveLoad::Instance->Load();  // what was written reads back
    EXPECT_EQ(scene.record().coins, 21);
    EXPECT_EQ(scene.record().random, 7);
}

TEST(CoinContact, AtTheTopOfTheRecordTheBalanceDoesNotWrap) {
    RunnerScene scene;
    scene.Step();
    scene.record().random = 99;
    // The largest multiple of 99 that fits in 32 bits, 2147483646, or 21691754 coins. Adding
    // another 99 would overflow, so the coin must leave both record and text unchanged.
    scene.record().coins = std::numeric_limits<int32_t>::max() / 99 * 99;
    int32_t before = scene.record().coins;
    scene.Touch("Coin");
    EXPECT_EQ(scene.record().coins, before);
    EXPECT_EQ(scene.coins->text, std::to_string(before / 99));
}

}  // namespace
}  // namespace dl
