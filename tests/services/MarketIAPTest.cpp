// The coin store on the menu's coins page, against the built-in store.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/UI.h"
#include "meta/SaveLoad.h"
#include "services/MarketIAP.h"
#include "tests/services/ServiceScene.h"

namespace dl::testing {
namespace {

// Buys coin bundles through the menu or the store component and follows each purchase from the
// confirmation sheet to the saved record. The record holds the balance multiplied by its random
// number, so 10 coins at 7 are stored as 70 and a bundle of 150 adds 1050. A paid purchase stays
// in the preferences as a debt until the game takes it, so tests that share one preferences object
// between scenes can play a crash or a later start. A test writes the record, loads the scene and
// waits for the store's controller before it buys; some skip that wait to see a purchase refused.
class CoinStore : public ::testing::Test {
protected:
    ServiceScene s;

    // The record is written before the menu loads, so that the scene starts from it. Both
    // arguments are stored values: 70 and 7 show as a balance of 10.
    void Open(int coins = 70, int random = 7) {
        s.prefs.SetString("data", RecordText(coins, random));
        s.LoadMenu();
    }
    // The controller sits in the world's services and not in the scene, so it is still there after
    // a scene change. The store answers some frames after the load; until then the pointer is
    // null.
    bool Initialised() {
        return s.StepUntil(
            30, [this] { return s.world.services().store.controller != nullptr; }, "the store");
    }
    // Looked up afresh on each call, because a scene load may replace the instance. A reference
    // kept across a load could dangle.
    const SaveLoad::GameData& record() { return *SaveLoad::Instance->gamedata; }
    std::string Balance() { return s.world.Find("Balance")->GetComponent<UIText>()->text; }
    MarketIAP& store() { return *s.world.FindObjectOfType<MarketIAP>(); }
};

TEST_F(CoinStore, ABundleBoughtOnTheCoinsPageIsCreditedInMaskedFormAndShown) {
    Open(70, 7);  // a balance of 10
    ASSERT_TRUE(Initialised());
    EXPECT_TRUE(s.log.LoggedSince(0, "OnInitialized: PASS"));
    s.Click("Shop");
    s.Click("CoinsTab");
    s.Click("Buy150");
    EXPECT_TRUE(s.log.LoggedSince(0, "Purchasing product asychronously: '150c'"));
    ASSERT_TRUE(s.Shown("PurchaseSheet"));
    EXPECT_EQ(s.world.Find("SheetTitle")->GetComponent<UIText>()->text, "A bag of 150 coins");
    EXPECT_EQ(record().coins, 70) << "nothing is granted before the player confirms";
    s.Click("StoreConfirm");
    ASSERT_TRUE(s.StepUntil(
        10, [&] { return record().coins != 70; }, "the grant"));
    // 70 + 7 * 150 = 1120, shown as 1120 / 7 = 160.
    EXPECT_EQ(record().coins, 1120);
    EXPECT_EQ(Balance(), "160");
    EXPECT_FALSE(s.Shown("PurchaseSheet"));
    EXPECT_TRUE(s.purchases.Pending().empty()) << "a taken purchase is no longer owed";
    EXPECT_EQ(SaveLoad::GameData(record()).coins, 1120);
}

// Preferences that keep what each write-through handed to storage, as a kill at that moment leaves it.
class WrittenDisk : public MemoryPreferences {
public:
    std::vector<std::map<std::string, Entry>> writes;

private:
    bool WriteThrough() override {
        // Each entry is a full copy and not a list of changes, so a key missing from one was
        // missing from storage at that moment.
        writes.push_back(All());
        return true;
    }
};

// The top of a 32-bit balance at a multiplier of 7: 7 * 306783378.
constexpr int kFullCoins = 2147483646;

TEST_F(CoinStore, ABundleTheBalanceCannotHoldStaysOwedUntilThereIsRoom) {
    // Declared before the scene that uses it, so it outlives that scene. The fixture's own s loads
    // nothing in this test, which leaves SaveLoad::Instance to h.
    WrittenDisk disk;
    disk.SetString("data", RecordText(kFullCoins, 7));
    ServiceScene h(disk);
    h.LoadMenu();
    ASSERT_TRUE(h.StepUntil(
        30, [&h] { return h.world.services().store.controller != nullptr; }, "the store"));
    h.Click("Shop");
    h.Click("CoinsTab");
    EXPECT_FALSE(h.Shown("CoinsOwed"));
    // The writes from here on belong to the purchase. The loop below wants the debt in each of
    // them, the first included, so a kill between any two writes cannot lose a paid bundle.
    const size_t written = disk.writes.size();
    h.Click("Buy150");
    h.Click("StoreConfirm");
    ASSERT_TRUE(h.StepUntil(
        10, [&h] { return h.log.LoggedSince(0, "would leave the 32-bit range"); }, "the refused grant"));
    // A few frames more, so that a debt dropped just after the refusal would be noticed.
    h.Step(3);
    // The number is the one that ends the key store.pending.1, and the text is the product's id.
    const std::vector<std::pair<int, std::string>> owed = {{1, "150c"}};
    EXPECT_EQ(SaveLoad::Instance->gamedata->coins, kFullCoins);
    EXPECT_EQ(h.purchases.Pending(), owed);
    for (size_t i = written; i < disk.writes.size(); ++i)
        EXPECT_EQ(disk.writes[i].count("store.pending.1"), 1u) << "write " << i << " drops the debt";
    ASSERT_TRUE(h.Shown("CoinsOwed"));
    const std::string told = h.world.Find("CoinsOwed")->GetComponent<UIText>()->text;
    EXPECT_NE(told.find("No room for 150 more coins"), std::string::npos) << told;

    // Still full in the next scene: offered again, kept again.
    const size_t mark = h.log.Mark();
    h.LoadRun();
    h.Step(5);
    EXPECT_TRUE(h.log.LoggedSince(mark, "'150c' kept owed")) << h.log.Tail();
    EXPECT_EQ(SaveLoad::Instance->gamedata->coins, kFullCoins);
    EXPECT_EQ(h.purchases.Pending(), owed);

    // Spent down to 10: the next scene's store grants it and the debt ends.
    SaveLoad::Instance->gamedata->coins = 70;
    // Saved as well as changed in memory, so the next scene finds the lower balance whichever of
    // the two it starts from.
    SaveLoad::Instance->Save();
    h.LoadMenu();
    h.Step(5);
    EXPECT_EQ(SaveLoad::Instance->gamedata->coins, 70 + 7 * 150);
    EXPECT_TRUE(h.purchases.Pending().empty());
    h.Click("Shop");
    h.Click("CoinsTab");
    EXPECT_FALSE(h.Shown("CoinsOwed"));
}

TEST_F(CoinStore, EachBundleGrantsItsOwnAmount) {
    // At a multiplier of 3 the stored coins go 150, 600, 2100, which is the balance of 700 checked
    // at the end.
    Open(0, 3);
    ASSERT_TRUE(Initialised());
    s.Click("Shop");
    s.Click("CoinsTab");
    int expected = 0;
    for (auto [button, amount] : {std::pair{"Buy50", 50}, {"Buy150", 150}, {"Buy500", 500}}) {
        s.Click(button);
        s.Click("StoreConfirm");
        expected += 3 * amount;
        // Each grant is awaited before the next click, since a purchase made while another waits
        // is refused.
        ASSERT_TRUE(s.StepUntil(
            10, [&] { return record().coins == expected; }, button));
    }
    EXPECT_EQ(Balance(), "700");
}

// The service answers an initialisation once; the store of the next scene must not wait for it.
TEST_F(CoinStore, TheStoreOfTheNextSceneBuysThroughTheConnectionTheFirstWasGiven) {
    Open(70, 7);
    ASSERT_TRUE(Initialised());
    // Taken after the first answer, so an OnInitialized line found past it could come from the
    // second scene alone.
    const size_t mark = s.log.Mark();
    s.LoadRun();
    s.Step(2);
    EXPECT_TRUE(store().IsInitialized());
    EXPECT_FALSE(s.log.LoggedSince(mark, "OnInitialized"));
    store().Buy500();
    s.Step();
    s.Click("StoreConfirm");
    ASSERT_TRUE(s.StepUntil(
        10, [&] { return record().coins == 70 + 7 * 500; }, "the grant"));
}

TEST_F(CoinStore, BuyingBeforeTheStoreHasAnsweredOnlyLogs) {
    Open();
    const size_t mark = s.log.Mark();
    // No frame has been stepped for the store to answer in. The checks after Initialised show that
    // the early request was dropped and not queued: no sheet is offered once the store is ready.
    store().Buy50();
    EXPECT_TRUE(s.log.LoggedSince(mark, "BuyProductID FAIL. Not initialized."));
    EXPECT_FALSE(s.log.LoggedSince(mark, "Purchasing product"));
    ASSERT_TRUE(Initialised());
    s.Step(5);
    EXPECT_EQ(s.purchases.offered(), nullptr);
    EXPECT_EQ(record().coins, 70);
}

TEST_F(CoinStore, AnOwedPurchaseOfAnUnknownIdIsAcknowledgedWithoutAGrant) {
    // Planted as a debt from an earlier start. Unlike a bundle that finds no room, an id the game
    // does not know is acknowledged, or it would come back at each start.
    s.prefs.SetString("store.pending.1", "999c");
    Open();
    ASSERT_TRUE(Initialised());
    s.Step(2);
    EXPECT_TRUE(s.purchases.Pending().empty());
    EXPECT_EQ(record().coins, 70);
}

// Every failure is one log line and changes nothing.
struct Failure {
    // A label for the trace, the steps that bring the failure about in a fresh scene, and the text
    // the log must then contain. Failure lines name the product as coins_150, where the game's own
    // id is 150c.
    const char* what;
    std::function<void(ServiceScene&, MarketIAP&)> act;
    const char* line;
};

TEST_F(CoinStore, EveryFailureIsLoggedWordForWordAndChangesNothing) {
    const Failure failures[] = {
        {"cancelled on the sheet",
         [](ServiceScene& h, MarketIAP& m) {
             // The sheet comes up in the frame after the request, so the step has to stand between
             // buying and clicking.
             m.Buy150();
             h.Step();
             h.Click("StoreCancel");
         },
         "OnPurchaseFailed: FAIL. Product: 'coins_150', PurchaseFailureReason: UserCancelled"},
        {"declined by the store",
         [](ServiceScene& h, MarketIAP& m) {
             StoreSettings st;
             st.purchaseFailure = PurchaseFailureReason::PaymentDeclined;
             h.purchases.Configure(st);
             m.Buy500();
             h.Step();
             h.Click("StoreConfirm");
         },
         "OnPurchaseFailed: FAIL. Product: 'coins_500', PurchaseFailureReason: PaymentDeclined"},
        {"a second purchase while one waits",
         [](ServiceScene&, MarketIAP& m) {
             // Both requests fall in the same frame. The first is left unconfirmed, so it grants
             // nothing, and the second is refused because of it.
             m.Buy50();
             m.Buy150();
         },
         "OnPurchaseFailed: FAIL. Product: 'coins_150', PurchaseFailureReason: ExistingPurchasePending"},
        {"a product the store does not have", [](ServiceScene&, MarketIAP& m) { m.BuyProductID("999c"); },
         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        // A scene for each case, so that neither a store setting nor a sheet left open reaches the
        // next one.
        ServiceScene h;
        h.prefs.SetString("data", RecordText(70, 7));
        h.LoadMenu();
        ASSERT_TRUE(h.StepUntil(
            30, [&h] { return h.world.services().store.controller != nullptr; }, "the store"));
        const size_t mark = h.log.Mark();
        f.act(h, *h.world.FindObjectOfType<MarketIAP>());
        h.Step(10);
        EXPECT_TRUE(h.log.LoggedSince(mark, f.line)) << h.log.Tail();
        EXPECT_EQ(SaveLoad::Instance->gamedata->coins, 70);
        EXPECT_TRUE(h.purchases.Pending().empty());
    }
}

TEST_F(CoinStore, AFailedInitialisationIsLoggedWithTheReasonAndLeavesTheStoreClosed) {
    for (auto reason :
         {InitializationFailureReason::PurchasingUnavailable,
          InitializationFailureReason::NoProductsAvailable, InitializationFailureReason::AppNotKnown}) {
        ServiceScene h;
        StoreSettings st;
        st.initFailure = reason;
        // Configured before the menu loads, because the scene asks for the initialisation as it
        // starts.
        h.purchases.Configure(st);
        h.prefs.SetString("data", RecordText(70, 7));
        h.LoadMenu();
        // A fixed number of frames, as there is no controller to wait for when the initialisation
        // fails.
        h.Step(10);
        EXPECT_TRUE(h.log.LoggedSince(
            0, std::string("OnInitializeFailed InitializationFailureReason:") + ToString(reason)));
        EXPECT_FALSE(h.world.FindObjectOfType<MarketIAP>()->IsInitialized());
        const size_t mark = h.log.Mark();
        h.world.FindObjectOfType<MarketIAP>()->Buy50();
        EXPECT_TRUE(h.log.LoggedSince(mark, "BuyProductID FAIL. Not initialized."));
    }
}

TEST_F(CoinStore, APaidPurchaseTheGameNeverHeardOfIsGrantedOnceAtTheNextStart) {
    // The one thing that passes from start to start. Each ServiceScene built on it stands for a
    // new launch, and the block below ends the first before the next begins.
    MemoryPreferences disk;
    disk.SetString("data", RecordText(70, 7));
    {
        ServiceScene first(disk);
        StoreSettings st;
        st.holdPaid = true;  // the game dies before the store tells it
        first.purchases.Configure(st);
        first.LoadMenu();
        ASSERT_TRUE(first.StepUntil(
            30, [&first] { return first.world.services().store.controller != nullptr; }, "the store"));
        first.world.FindObjectOfType<MarketIAP>()->Buy150();
        first.Step();
        first.Click("StoreConfirm");
        first.Step(10);
        EXPECT_EQ(SaveLoad::Instance->gamedata->coins, 70);
        // Paid for but not granted: the debt in the preferences is all that the next launch has to
        // go on.
        ASSERT_EQ(first.purchases.Pending().size(), 1u);
    }
    // The first start pays out 1050 and ends the debt. The second must still read 1120; a bundle
    // granted twice would make it 2170.
    for (int start = 0; start < 2; ++start) {
        ServiceScene next(disk);
        next.LoadMenu();
        next.Step(10);
        EXPECT_EQ(SaveLoad::Instance->gamedata->coins, 1120) << "start " << start;
        EXPECT_TRUE(next.purchases.Pending().empty());
    }
}

}  // namespace
}  // namespace dl::testing
