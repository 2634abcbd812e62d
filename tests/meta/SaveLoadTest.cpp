/*
 * Checks how the player's record survives saving, loading, damage and refused writes. One launch
 * is one Game: a test copies its preferences out with CopyInto before it ends and hands them to
 * another Game, whose store reads them while its scene loads. Tests change the record through the
 * store, then compare the one in memory with what Stored decodes from the "data" row. Coins are
 * held multiplied by the record's random number, so a balance of 12 is set up as random * 12. A
 * scene must be loaded before the store is touched, and a Step is needed before components of that
 * scene have started.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"
#include "content/scenes/SaveStore.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "meta/SaveNotice.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

using GameData = SaveLoad::GameData;

// Subscribes to the store when it starts, as the menu does.
class SaveListener : public Component {
public:
    explicit SaveListener(int& heard) : heard_(heard) {}
    // Subscribing waits for Start, so a save the store makes while the scene is still loading is
    // not counted. The tests rely on that when they expect exactly one call after one Save.
    void Start() override {
        // The component is passed as the owner of the subscription, which is what lets the event
        // drop the call once the component has gone with its scene.
        SaveLoad::Instance->OnChanged->AddListener(*this, [this] { ++heard_; });
    }

private:
    int& heard_;
};

// Has no behaviour of its own; it gives a lambda an owner in the scene when the subscription has
// to exist before any Start has run.
struct Ear : Component {};

// Goes through the codec directly instead of through the store, so a test sees what was written
// and not what the store remembers. A failed step is reported and a default record returned,
// because EXPECT does not stop the test and the missing value must not be dereferenced.
codec::GameData Stored(IPreferences& prefs) {
    auto bytes = codec::Base64Decode(prefs.GetString("data"));
    EXPECT_TRUE(bytes) << bytes.error;
    if (!bytes) return {};
    auto record = codec::ReadSaveRecord(*bytes.value);
    EXPECT_TRUE(record) << record.error;
    return record ? *record.value : codec::GameData{};
}

// Copies both kinds of row, since some cases plant an integer where a text belongs. Rows already
// in the target stay unless they are overwritten, so use a fresh target to get an exact copy.
void CopyInto(MemoryPreferences& to, const MemoryPreferences& from) {
    for (const auto& [key, value] : from.ints()) to.SetInt(key, value);
    for (const auto& [key, value] : from.strings()) to.SetString(key, value);
}

// A world whose scenes each start with the save store, as the real ones do; `extra` adds the rest.
struct Game : testing::SceneHarness {
    // Looked up when a scene is built, not when it is registered, so a test can assign it after
    // constructing the Game but must do so before LoadScene.
    std::function<void(World&, int)> extra = [](World&, int) {};

    Game() { Register(); }
    // Works on the caller's own preferences. A plain MemoryPreferences argument picks the
    // constructor below instead, which copies, so a later launch never changes the stored values
    // it was given.
    explicit Game(IPreferences& store) : SceneHarness(store) { Register(); }
    // The next launch, with what an earlier one stored.
    explicit Game(const MemoryPreferences& stored) : Game() { CopyInto(prefs, stored); }
    SaveLoad& store() { return *SaveLoad::Instance; }

private:
    void Register() {
        for (int index : {0, 1}) {
            // The index is captured by value because the builder runs long after this loop has
            // ended. Capturing this ties the builder to the Game's address, so a Game must stay
            // where it was made.
            world.RegisterScene(index, "Scene" + std::to_string(index), [this, index](World& w) {
                // The store comes first so that extra can find it by name and prepare it.
                content::AddSaveStore(w);
                extra(w, index);
            });
        }
    }
};

TEST(SaveLoad, SaveThenLoadGivesBackTheRecord) {
    struct Case {
        const char* what;
        GameData data;
        // The slot count expected back. A given count that holds the ids is kept, as 10 is for two
        // ids; a smaller one grows, 0 to 4 for three ids and 4 to 8 for five. An empty list stays
        // at 0.
        int32_t storedCapacity;
    };
    // Long enough that its length no longer fits one byte of the stream's seven-bit length prefix:
    // 2000 is 15 * 128 + 80, which takes two bytes.
    const std::string longId(2000, 'x');
    const std::vector<Case> cases = {
        {"grown list", {140, 7, {"banshee", "wendigo", "alien"}, 0}, 4},
        {"spare slots and change counter kept", {0, 99, {"banshee", "wendigo"}, 10, 9}, 10},
        {"list outgrew its slots", {33, 11, {"a", "b", "c", "d", "e"}, 4}, 8},
        {"empty list", {5, 5, {}, 0}, 0},
        {"long and non-ASCII ids", {2, 1, {longId, "вендиго", "幽霊", "👻"}, 0}, 4},
        {"largest coins", {INT32_MAX, 1, {"trex"}, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences stored;
        {
            Game g;
            g.world.LoadScene(0);
            *g.store().gamedata = c.data;
            g.store().Save();
            // Holding on to the old record keeps its memory in use, so the new one cannot land at
            // the same address and make the pointer comparison below meaningless.
            auto before = g.store().gamedata;
            g.store().Load();
            const GameData& got = *g.store().gamedata;
            EXPECT_NE(&got, before.get()) << "Load must hand out a new record object";
            EXPECT_EQ(got.coins, c.data.coins);
            EXPECT_EQ(got.random, c.data.random);
            EXPECT_EQ(got.enemy, c.data.enemy);
            EXPECT_EQ(got.capacity, c.storedCapacity);
            EXPECT_EQ(got.version, c.data.version);
            CopyInto(stored, g.prefs);
        }
        // The next launch reads the same record from the preferences.
        Game again(stored);
        again.world.LoadScene(0);
        EXPECT_EQ(again.store().gamedata->coins, c.data.coins);
        EXPECT_EQ(again.store().gamedata->random, c.data.random);
        EXPECT_EQ(again.store().gamedata->enemy, c.data.enemy);
    }
}

std::string NotTheRecord() {
    // A complete stream whose root is a plain string.
    std::vector<uint8_t> b = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1,   0,   0,   0,   0, 0,
                              0, 0, 6, 1, 0, 0,    0,    5,    'h',  'e', 'l', 'l', 'o', 11};
    return codec::Base64Encode(b);
}

// Decodes and parses like any good record, so only a check on the multiplier's range can turn it
// down.
std::string WithMultiplier(int32_t random) {
    codec::GameData r;
    r.coins = 0;
    r.random = random;
    r.enemy = {"banshee"};
    return codec::Base64Encode(codec::WriteSaveRecord(r));
}

TEST(SaveLoad, DamagedDataIsKeptAsideAndTheGameGoesOnWithASoundRecord) {
    const std::vector<uint8_t> garbage = {0xde, 0xad, 0xbe, 0xef, 0x00, 0x42};
    struct Case {
        const char* what;
        std::string text;
    };
    for (const Case& c :
         {Case{"not Base64", "this is not base64!"}, Case{"Base64 of garbage", codec::Base64Encode(garbage)},
          Case{"root is not the record", NotTheRecord()}, Case{"multiplier 0", WithMultiplier(0)},
          Case{"multiplier 100", WithMultiplier(100)}, Case{"negative multiplier", WithMultiplier(-7)}}) {
        SCOPED_TRACE(c.what);
        Game g;
        g.world.LoadScene(0);
        g.store().gamedata->coins = g.store().gamedata->random * 12;
        g.store().Save();
        // A copy of the values, not of the pointer, so the comparison still holds if Load changes
        // or replaces the record.
        const GameData kept = *g.store().gamedata;

        g.prefs.SetString("data", c.text);
        g.ExpectLogged("\"data\" could not be read");
        const int saves = g.prefs.saves();
        EXPECT_NO_THROW(g.store().Load());
        // Mid-game the record in memory is sound: it goes on, and is what "data" now holds.
        EXPECT_EQ(g.store().gamedata->coins, kept.coins);
        EXPECT_EQ(g.store().gamedata->random, kept.random);
        EXPECT_EQ(Stored(g.prefs).coins, kept.coins);
        EXPECT_EQ(g.prefs.GetString("data.damaged"), c.text);
        EXPECT_GT(g.prefs.saves(), saves) << "the kept copy must be written through";
        EXPECT_GT(g.store().readNoticeLeft, 0) << "the player is told";
    }
}

TEST(SaveLoad, ADamagedRecordAtStartUpGetsAFreshMultiplierSoCoinsCountAgain) {
    struct Case {
        std::string damaged;
        bool asInteger;  // a "data" row of the wrong type, kept as its digits
    };
    for (const Case& c : {Case{"%%%", false}, Case{WithMultiplier(0), false}, Case{"123456", true}}) {
        const std::string& damaged = c.damaged;
        SCOPED_TRACE(damaged);
        MemoryPreferences stored;
        {
            Game g;
            if (c.asInteger)
                g.prefs.SetInt("data", std::stoi(damaged));
            else
                g.prefs.SetString("data", damaged);
            g.ExpectLogged("\"data\" could not be read");
            // Fixes the fresh multiplier at 41, so adding 41 coins below gives a balance of 41 /
            // 41 = 1. Had the damaged record's 0 been kept, the balance would stay 0 whatever was
            // picked up.
            g.Script({41});
            g.world.LoadScene(0);
            g.world.Step();
            ASSERT_TRUE(SaveLoad::Instance);
            SaveLoad& store = g.store();
            EXPECT_EQ(store.gamedata->random, 41);
            EXPECT_EQ(g.prefs.GetString("data.damaged"), damaged);
            EXPECT_EQ(Stored(g.prefs).random, 41) << "the sound record is what \"data\" holds now";

            // The first pickup counts, and so does the next launch's balance.
            ASSERT_TRUE(store.AddCoins(store.gamedata->random));
            store.Save();
            EXPECT_EQ(store.gamedata->Balance(), 1);
            CopyInto(stored, g.prefs);
        }
        Game again(stored);
        again.world.LoadScene(0);
        EXPECT_EQ(again.store().gamedata->Balance(), 1);
        EXPECT_EQ(again.store().readNoticeLeft, 0) << "told once, not at every launch";
    }
}

// Storage that refuses every write, as a full disk or a locked file would.
struct RefusingPreferences : MemoryPreferences {
    // On from the start, so that even the first launch's save, made while the scene loads, is
    // refused.
    bool refusing = true;
    // Only the write to storage fails; the values set before it stay readable, which is why Stored
    // still finds the coins after a refused save.
    bool WriteThrough() override { return !refusing; }
};

TEST(SaveLoad, AWriteThatDoesNotReachStorageIsLoggedAndPlayGoesOn) {
    RefusingPreferences refusing;
    // The cast picks the constructor that uses this very object. Without it the overload for
    // MemoryPreferences is the closer match, and the game would run on a copy that accepts every
    // write.
    Game g(static_cast<IPreferences&>(refusing));
    int heard = 0;
    g.extra = [&](World& w, int) { w.CreateObject("Menu").AddComponent<SaveListener>(heard); };
    g.world.random().Script({3});
    g.world.LoadScene(0);
    g.world.Step();
    ASSERT_TRUE(SaveLoad::Instance) << "the first launch must survive a refused write";
    EXPECT_TRUE(g.world.log().Contains("did not reach storage"));

    // The first launch has already logged the same message, so the log is emptied to make the next
    // check prove a second one.
    g.world.log().Clear();
    ASSERT_TRUE(g.store().AddCoins(3 * 5));
    EXPECT_NO_THROW(g.store().Save());
    EXPECT_EQ(heard, 1) << "listeners hear of the save all the same";
    EXPECT_TRUE(g.world.log().Contains("did not reach storage"));
    EXPECT_EQ(Stored(refusing).coins, 15) << "the record waits in the preferences for the next write";
}

// A pack's card left owed by a game that ended before its pack screen closed: the next start grants
// it once (a new card collected, an owned one sold for half its price), and a value the game never
// writes grants nothing, is kept aside and is told. Either way the key is gone, so no later start
// grants again.
TEST(SaveLoad, ACardLeftOwedIsGrantedOnceAtTheNextStartAndADamagedOneNever) {
    struct Case {
        const char* what;
        std::string owed;
        bool asInteger;
        const char* collected;  // the card that joins the record, if any
        int32_t sold;           // coins a duplicate brings
        bool damaged = true;
    };
    std::vector<Case> cases = {
        {"a new card", "cobra 20", false, "cobra", 0, false},
        {"an owned card", "banshee 60", false, nullptr, 30, false},
        {"a free pack's owned card", "wendigo 0", false, nullptr, 0, false},
        {"an integer row", "7", true, nullptr, 0},
    };
    // Texts the game never writes: no price or no card, spaces astray, a sign, a price past 32 bits,
    // a tail, no such card, another case.
    for (const char* text : {"", "cobra", "cobra ", " 20", "cobra 20 ", "cobra\t20", "cobra -5", "cobra +5",
                             "cobra 2147483648", "cobra 20x", "nobody 20", "Cobra 20"})
        cases.push_back({text, text, false, nullptr, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences stored;
        GameData before;
        {
            Game g;
            g.world.LoadScene(0);
            g.store().gamedata->coins = g.store().gamedata->random * 12;
            g.store().Save();
            before = *g.store().gamedata;
            CopyInto(stored, g.prefs);
        }
        if (c.asInteger)
            stored.SetInt("data.owed", std::stoi(c.owed));
        else
            stored.SetString("data.owed", c.owed);

        MemoryPreferences after;
        GameData expected = before;
        if (c.collected) expected.enemy.push_back(c.collected);
        // The sale is given in balance units and has to be scaled. With a multiplier of 7 the
        // record starts at 84 coins, and a banshee bought for 60 sells for 30, adding 210 to make
        // 294.
        expected.coins += c.sold * before.random;
        {
            Game again(stored);
            if (c.damaged) again.ExpectLogged("\"data.owed\" could not be read");
            again.world.LoadScene(0);
            EXPECT_EQ(again.store().gamedata->coins, expected.coins);
            EXPECT_EQ(again.store().gamedata->enemy, expected.enemy);
            EXPECT_EQ(Stored(again.prefs).enemy, expected.enemy) << "granted in storage, not only in memory";
            EXPECT_FALSE(again.prefs.HasKey("data.owed"));
            EXPECT_EQ(again.prefs.GetString("data.owed.damaged"), c.damaged ? c.owed : "");
            EXPECT_EQ(again.store().readNoticeLeft > 0, c.damaged)
                << "the player is told of a damaged one only";
            // The second launch worked on its own copy of the rows, so its result has to be
            // carried over for the third one to show that nothing is granted again.
            CopyInto(after, again.prefs);
        }
        Game third(after);
        third.world.LoadScene(0);
        EXPECT_EQ(third.store().gamedata->coins, expected.coins);
        EXPECT_EQ(third.store().gamedata->enemy, expected.enemy);
        EXPECT_EQ(third.store().readNoticeLeft, 0) << "told once";
    }
}

TEST(SaveLoad, TheLatestDamagedTextIsTheOneKept) {
    Game g;
    g.world.LoadScene(0);
    g.ExpectLogged("\"data\" could not be read");
    g.prefs.SetString("data", "first!");
    g.store().Load();
    // The first Load put a sound record back into "data", so this damages it anew. The damaged
    // text has a single row, and the later text replaces the earlier.
    g.prefs.SetString("data", "second!");
    g.store().Load();
    EXPECT_EQ(g.prefs.GetString("data.damaged"), "second!");
}

TEST(SaveLoad, FirstLaunchDrawsTheMultiplierStoresAndLoadsTheAuthoredRecord) {
    Game g;
    int heard = 0;
    g.extra = [&](World& w, int) {
        // A listener configured with the scene, there before the store's set-up.
        auto* store = w.Find("SaveLoad")->GetComponent<SaveLoad>();
        auto* ear = w.CreateObject("Ear").AddComponent<Ear>();
        // The event is made by hand because the store's set-up has not run while the scene is
        // being built. The one call heard shows that set-up keeps an event it finds and that the
        // first save reaches it.
        store->OnChanged = std::make_unique<Event>();
        store->OnChanged->AddListener(*ear, [&] { ++heard; });
    };
    g.world.random().Script({37});
    g.world.LoadScene(0);

    EXPECT_EQ(g.world.random().scriptedLeft(), 0u);
    EXPECT_EQ(heard, 1);
    EXPECT_GE(g.prefs.saves(), 1);
    const GameData& got = *g.store().gamedata;
    EXPECT_EQ(got.random, 37);
    EXPECT_EQ(got.coins, 0);
    EXPECT_EQ(got.enemy, (std::vector<std::string>{"banshee", "wendigo"}));
    EXPECT_EQ(Stored(g.prefs).random, 37);
    EXPECT_EQ(Stored(g.prefs).enemy, got.enemy);
}

TEST(SaveLoad, TheMultiplierIsDrawnFromOneToNinetyNine) {
    // A scripted value outside the draw's range throws, so the ends show the range asked for.
    struct Case {
        double draw;
        bool fits;
    };
    for (Case c : {Case{1, true}, Case{99, true}, Case{0, false}, Case{100, false}}) {
        SCOPED_TRACE(c.draw);
        Game g;
        if (!c.fits) g.ExpectLogged("exception in dl::SaveLoad.Awake");
        g.Script({c.draw});
        g.world.LoadScene(0);
        // A draw out of range throws inside Awake before anything is stored, so the missing row is
        // the sign. With 1 and 99 accepted and 0 and 100 refused, the range asked for is exactly 1
        // to 99.
        EXPECT_EQ(g.prefs.HasKey("data"), c.fits);
        if (c.fits) {
            EXPECT_EQ(g.store().gamedata->random, static_cast<int32_t>(c.draw));
        }
    }
    Game g;
    g.world.LoadScene(0);
    EXPECT_GE(g.store().gamedata->random, 1);
    EXPECT_LE(g.store().gamedata->random, 99);
}

TEST(SaveLoad, AStoreFromALaterSceneLeavesTheFirstOneAlone) {
    Game g;
    g.world.LoadScene(0);
    SaveLoad* first = SaveLoad::Instance.get();
    first->gamedata->coins = first->gamedata->random * 9;
    first->Save();
    // Shares the record instead of copying it, so the check below tells whether the store still
    // holds the same object and not merely equal values.
    const auto record = first->gamedata;
    const std::string data = g.prefs.GetString("data");
    const int saves = g.prefs.saves();

    g.world.LoadScene(1);
    EXPECT_EQ(SaveLoad::Instance.get(), first);
    EXPECT_EQ(first->gamedata, record);
    EXPECT_EQ(first->gamedata->coins, first->gamedata->random * 9);
    EXPECT_EQ(g.prefs.GetString("data"), data);
    EXPECT_EQ(g.prefs.saves(), saves);

    // The later scene brought a store of its own; the frame gives it time to be gone before the
    // stores are counted.
    g.world.Step();
    std::vector<SaveLoad*> stores = g.world.FindObjectsOfType<SaveLoad>();
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0], first);
    EXPECT_EQ(SaveLoad::Instance.get(), first);

    // And again, back and forth.
    g.world.LoadScene(0);
    g.world.Step();
    EXPECT_EQ(g.world.FindObjectsOfType<SaveLoad>().size(), 1u);
    EXPECT_EQ(SaveLoad::Instance.get(), first);
}

TEST(SaveLoad, AListenerGoneWithItsSceneIsNoLongerCalled) {
    Game g;
    int heard[2] = {0, 0};
    g.extra = [&](World& w, int index) { w.CreateObject("Menu").AddComponent<SaveListener>(heard[index]); };
    g.world.LoadScene(0);
    g.world.Step();
    g.store().Save();
    EXPECT_EQ(heard[0], 1);

    g.world.LoadScene(1);
    g.store().Save();  // the new menu has not started yet
    EXPECT_EQ(heard[0], 1);
    EXPECT_EQ(heard[1], 0);

    g.world.Step();
    g.store().Save();
    EXPECT_EQ(heard[0], 1);
    EXPECT_EQ(heard[1], 1);
}

TEST(SaveLoad, CoinChangesThatWouldOverflowAreRefused) {
    Game g;
    g.world.LoadScene(0);
    struct Case {
        int32_t coins;
        // Wider than the coins, so a change such as 2 to the power 40 arrives whole and is refused
        // instead of being cut down to 32 bits first.
        int64_t delta;
        bool ok;
        int32_t after;
    };
    for (Case c : {Case{100, 7, true, 107}, Case{100, -100, true, 0}, Case{INT32_MAX - 7, 7, true, INT32_MAX},
                   Case{INT32_MAX - 6, 7, false, INT32_MAX - 6}, Case{INT32_MIN, -1, false, INT32_MIN},
                   Case{0, int64_t{1} << 40, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " + " + std::to_string(c.delta));
        g.store().gamedata->coins = c.coins;
        // Limits the search to this case's messages, since the log also holds the refusals of
        // earlier cases.
        const size_t mark = g.log.Mark();
        EXPECT_EQ(g.store().AddCoins(c.delta), c.ok);
        EXPECT_EQ(g.store().gamedata->coins, c.after);
        EXPECT_EQ(g.log.LoggedSince(mark, "refused"), !c.ok);
    }
}

// The notice as the HUD and the menu carry it: a text that shows only while progress is at risk.
TEST(SaveNotice, TellsOnceOfADamagedSaveAndOfFailingSavesUntilOneGetsThrough) {
    RefusingPreferences prefs;
    prefs.refusing = false;
    prefs.SetString("data", "%%%");
    Game g(static_cast<IPreferences&>(prefs));
    UIText* text = nullptr;
    g.extra = [&](World& w, int) {
        GameObject& go = w.CreateObject("SaveNotice");
        // Runs for every scene loaded, so the pointer always names the current scene's text; the
        // previous one went with its scene.
        text = go.AddComponent<UIText>();
        go.AddComponent<SaveNotice>();
    };
    g.ExpectLogged("\"data\" could not be read");
    g.world.LoadScene(0);
    g.world.Step();
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text, SaveNotice::kReadText);
    // Told once: gone after its while, and a later scene does not tell again.
    g.Step(static_cast<int>(SaveLoad::kReadNoticeSeconds * 60) + 2);
    EXPECT_FALSE(text->enabled());
    g.world.LoadScene(1);
    g.Step(2);
    EXPECT_FALSE(text->enabled());

    prefs.refusing = true;
    g.store().Save();
    g.Step();
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text, SaveNotice::kSaveText);
    // About ten seconds of frames: unlike the notice for a damaged read, this one does not run out
    // with time.
    g.Step(600);
    EXPECT_TRUE(text->enabled()) << "until a save gets through";
    // The failure is remembered by the store, which outlives the scene, so a newly built notice
    // shows it without another failed save.
    g.world.LoadScene(0);
    g.Step();
    EXPECT_TRUE(text->enabled()) << "in the next scene too";
    prefs.refusing = false;
    g.store().Save();
    g.Step();
    EXPECT_FALSE(text->enabled());

    // The storage thread's reports come the same way, with the cause logged.
    g.ExpectLogged("cannot save preferences to 'x': disk full");
    g.store().StorageFailed("cannot save preferences to 'x': disk full");
    g.Step();
    EXPECT_TRUE(text->enabled());
    g.store().StorageRecovered();
    g.Step();
    EXPECT_FALSE(text->enabled());
}

TEST(SaveLoad, BalanceNeverDividesByAMissingMultiplier) {
    struct Case {
        int32_t coins, random, balance;
    };
    for (Case c : {Case{140, 7, 20}, Case{0, 99, 0}, Case{140, 0, 0}, Case{140, -7, 0}}) {
        // A bare record is enough here, as Balance needs neither a store nor a world. It gives 140
        // / 7 = 20, and 0 without dividing when the multiplier is zero or negative.
        GameData d;
        d.coins = c.coins;
        d.random = c.random;
        EXPECT_EQ(d.Balance(), c.balance) << c.coins << " / " << c.random;
    }
}

}  // namespace
}  // namespace dl
