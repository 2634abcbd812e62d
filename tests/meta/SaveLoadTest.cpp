/*
 * Runs the save store inside small worlds and checks what reaches the in-memory preferences, what
 * comes back, and who is told of a save. A Game registers scenes 0 and 1, and loading one puts a
 * store behind SaveLoad::Instance, so store() may be used only after a LoadScene. A relaunch is
 * played by copying the preferences into a second Game. The stored text is also decoded apart from
 * the store, so a save is not judged by Load alone. Tests that damage the data announce the log
 * line they expect before the load that causes it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "content/SaveStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

using GameData = SaveLoad::GameData;

// Subscribes to the store when it starts, as the menu does.
class SaveListener : public Component {
public:
    explicit SaveListener(int& heard) : heard_(heard) {}
    void Start() override {
        // The component is passed as the listener's owner because the lambda captures this: once
        // the scene takes the component away, the event must not call it again.
        SaveLoad::Instance->OnChanged->AddListener(*this, [this] { ++heard_; });
    }

private:
    int& heard_;
};

// Has no behaviour; it only serves as the owner that AddListener asks for.
struct Ear : Component {};

// Reads "data" without going through the store. Either decoding step can fail; the failure is then
// recorded and an empty record returned, so the caller's own comparisons still run.
codec::SaveRecord Stored(IPreferences& prefs) {
    auto bytes = codec::Base64Decode(prefs.GetString("data"));
    EXPECT_TRUE(bytes) << bytes.error;
    if (!bytes) return {};
    auto record = codec::ReadSaveRecord(*bytes.value);
    EXPECT_TRUE(record) << record.error;
    return record ? *record.value : codec::SaveRecord{};
}

// Adds to what the target already holds and removes nothing, so the result is an exact copy only
// when the target starts empty.
void CopyInto(MemoryPreferences& to, const MemoryPreferences& from) {
    for (const auto& [key, value] : from.ints()) to.SetInt(key, value);
    for (const auto& [key, value] : from.strings()) to.SetString(key, value);
}

// A world whose scenes each start with the save store, as the real ones do; `extra` adds the rest.
struct Game : testing::SceneHarness {
    // Called at the end of each scene's set-up, after the store has been added. It is looked up
    // when the scene loads, so a test may assign it after building the Game but must do so before
    // LoadScene.
    std::function<void(World&, int)> extra = [](World&, int) {};

    Game() {
        for (int index : {0, 1}) {
            world.RegisterScene(index, "Scene" + std::to_string(index), [this, index](World& w) {
                content::AddSaveStore(w);
                extra(w, index);
            });
        }
    }
    // The next launch, with what an earlier one stored.
    explicit Game(const MemoryPreferences& stored) : Game() { CopyInto(prefs, stored); }
    SaveLoad& store() { return *SaveLoad::Instance; }
};

TEST(SaveLoad, SaveThenLoadGivesBackTheRecord) {
    struct Case {
        const char* what;
        GameData data;
        // Capacity expected after Load. A list that fits keeps its slots (2 names in 10 stay at
        // 10); one that does not gets more (3 names with 0 slots give 4, 5 names with 4 give 8).
        // An empty list with 0 slots stays at 0.
        int32_t storedCapacity;
    };
    // NRBF strings carry their length in groups of seven bits, so 2000 (15 * 128 + 80) needs a
    // second length byte, which the short names never do.
    const std::string longId(2000, 'x');
    const std::vector<Case> cases = {
        {"grown list", {140, 7, {"banshee", "wendigo", "alien"}, 0}, 4},
        {"spare slots kept", {0, 99, {"banshee", "wendigo"}, 10}, 10},
        {"list outgrew its slots", {33, 11, {"a", "b", "c", "d", "e"}, 4}, 8},
        {"empty list", {5, 5, {}, 0}, 0},
        {"long and non-ASCII ids", {2, 1, {longId, "вендиго", "幽霊", "👻"}, 0}, 4},
        {"largest coins", {INT32_MAX, 1, {"trex"}, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Outlives the inner block so that the first Game is gone before the next is built; both
        // would otherwise share the static Instance.
        MemoryPreferences stored;
        {
            Game g;
            g.world.LoadScene(0);
            *g.store().gamedata = c.data;
            g.store().Save();
            // Keeps the old record alive across Load. Were it freed, the new one could land at the
            // same address and the pointer comparison below would mean nothing.
            auto before = g.store().gamedata;
            g.store().Load();
            const GameData& got = *g.store().gamedata;
            EXPECT_NE(&got, before.get()) << "Load must hand out a new record object";
            EXPECT_EQ(got.coins, c.data.coins);
            EXPECT_EQ(got.random, c.data.random);
            EXPECT_EQ(got.enemy, c.data.enemy);
            EXPECT_EQ(got.capacity, c.storedCapacity);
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

TEST(SaveLoad, DamagedDataIsKeptAsideAndTheRecordInMemoryStays) {
    const std::vector<uint8_t> garbage = {0xde, 0xad, 0xbe, 0xef, 0x00, 0x42};
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case gets one step further before it fails: at the Base64 text, at the stream, and at
    // the type of the root.
    for (const Case& c :
         {Case{"not Base64", "this is not base64!"}, Case{"Base64 of garbage", codec::Base64Encode(garbage)},
          Case{"root is not the record", NotTheRecord()}}) {
        SCOPED_TRACE(c.what);
        Game g;
        g.world.LoadScene(0);
        // Coins are held multiplied by the drawn number, so this is a balance of 12. With a draw
        // of 7 it stores 84.
        g.store().gamedata->coins = g.store().gamedata->random * 12;
        g.store().Save();
        auto before = g.store().gamedata;
        // A copy by value, since before points at the live record and would follow any change Load
        // made to it.
        const GameData kept = *before;

        g.prefs.SetString("data", c.text);
        g.ExpectLogged("\"data\" could not be read");
        // Counted after the bad text is set, so a higher count later can only come from the
        // failing Load.
        const int saves = g.prefs.saves();
        EXPECT_THROW(g.store().Load(), std::exception);
        EXPECT_EQ(g.store().gamedata, before);
        EXPECT_EQ(g.store().gamedata->coins, kept.coins);
        EXPECT_EQ(g.store().gamedata->enemy, kept.enemy);
        EXPECT_EQ(g.prefs.GetString("data"), c.text) << "nothing may be written under \"data\"";
        EXPECT_EQ(g.prefs.GetString("data.damaged"), c.text);
        EXPECT_GT(g.prefs.saves(), saves) << "the kept copy must be written through";

        // The next save replaces "data" but not the kept copy.
        g.store().Save();
        EXPECT_EQ(Stored(g.prefs).coins, kept.coins);
        EXPECT_EQ(g.prefs.GetString("data.damaged"), c.text);
    }
}

TEST(SaveLoad, TheLatestDamagedTextIsTheOneKept) {
    Game g;
    g.world.LoadScene(0);
    g.ExpectLogged("\"data\" could not be read");
    // The exclamation mark is outside the Base64 alphabet, so both texts fail to decode, and the
    // second failure must overwrite the copy kept by the first.
    g.prefs.SetString("data", "first!");
    EXPECT_THROW(g.store().Load(), std::exception);
    g.prefs.SetString("data", "second!");
    EXPECT_THROW(g.store().Load(), std::exception);
    EXPECT_EQ(g.prefs.GetString("data.damaged"), "second!");
}

TEST(SaveLoad, DamagedDataAtStartUpIsKeptAndNothingCrashes) {
    Game g;
    g.prefs.SetString("data", "%%%");
    g.ExpectLogged("\"data\" could not be read");
    // The load fails inside Awake and its exception ends up in the log. Instance must be set
    // before that point, or the assertion after the step would fail.
    g.ExpectLogged("exception in dl::SaveLoad.Awake");
    g.world.LoadScene(0);
    g.world.Step();
    ASSERT_TRUE(SaveLoad::Instance);
    EXPECT_EQ(g.prefs.GetString("data"), "%%%");
    EXPECT_EQ(g.prefs.GetString("data.damaged"), "%%%");
    EXPECT_EQ(g.store().gamedata->Balance(), 0) << "the authored record has no multiplier yet";
}

TEST(SaveLoad, FirstLaunchDrawsTheMultiplierStoresAndLoadsTheAuthoredRecord) {
    Game g;
    int heard = 0;
    g.extra = [&](World& w, int) {
        // A listener configured with the scene, there before the store's set-up.
        auto* store = w.Find("SaveLoad")->GetComponent<SaveLoad>();
        auto* ear = w.CreateObject("Ear").AddComponent<Ear>();
        // The store must keep an event that is already there. If its set-up put a new one in
        // place, this listener would be lost and heard would stay 0.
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
    // Checks the stored text as well as memory, as a draw that was never saved would change on the
    // next launch and alter the balance.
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
        // A draw that throws ends Awake before anything is stored, so the absence of the key shows
        // that 0 and 100 were refused.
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
    // Comparing this pointer later shows that the second store did not replace the record, even
    // with one of equal content.
    const auto record = first->gamedata;
    const std::string data = g.prefs.GetString("data");
    const int saves = g.prefs.saves();

    g.world.LoadScene(1);
    EXPECT_EQ(SaveLoad::Instance.get(), first);
    EXPECT_EQ(first->gamedata, record);
    EXPECT_EQ(first->gamedata->coins, first->gamedata->random * 9);
    EXPECT_EQ(g.prefs.GetString("data"), data);
    EXPECT_EQ(g.prefs.saves(), saves);

    // The later scene brings its own store, which is given a frame to disappear before the stores
    // are counted.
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
    // Listeners subscribe in Start, which runs in a step and not in LoadScene; without this the
    // save below would go unheard.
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
        // Wider than the coins on purpose: cut to 32 bits, 1 << 40 would become 0 and be accepted
        // as no change.
        int64_t delta;
        bool ok;
        int32_t after;
    };
    // The limits are tried from both sides: INT32_MAX - 7 plus 7 lands on the maximum and is
    // accepted, while INT32_MAX - 6 plus 7 is one too many and leaves the coins as they were.
    for (Case c : {Case{100, 7, true, 107}, Case{100, -100, true, 0}, Case{INT32_MAX - 7, 7, true, INT32_MAX},
                   Case{INT32_MAX - 6, 7, false, INT32_MAX - 6}, Case{INT32_MIN, -1, false, INT32_MIN},
                   Case{0, int64_t{1} << 40, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " + " + std::to_string(c.delta));
        g.store().gamedata->coins = c.coins;
        // One Game serves all the cases, so the mark keeps an earlier refusal from counting for
        // this one.
        const size_t mark = g.log.Mark();
        EXPECT_EQ(g.store().AddCoins(c.delta), c.ok);
        EXPECT_EQ(g.store().gamedata->coins, c.after);
        EXPECT_EQ(g.log.LoggedSince(mark, "refused"), !c.ok);
    }
}

TEST(SaveLoad, BalanceNeverDividesByAMissingMultiplier) {
    struct Case {
        int32_t coins, random, balance;
    };
    // A multiplier of 0 or below yields 0 without a division: 140 with -7 gives 0, not -20.
    for (Case c : {Case{140, 7, 20}, Case{0, 99, 0}, Case{140, 0, 0}, Case{140, -7, 0}}) {
        GameData d;
        d.coins = c.coins;
        d.random = c.random;
        EXPECT_EQ(d.Balance(), c.balance) << c.coins << " / " << c.random;
    }
}

}  // namespace
}  // namespace dl
