// The menu's shop operations through the controls of the menu scene: the pages, buying a pack with
// too few and just enough coins, and the free packs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "monsters/CardAnalyzer.h"
#include "sound/Clips.h"
#include "tests/meta/ShopFixture.h"

namespace dl {
namespace {

using testing::Shop;

// Index 0 is the newest sound. The tests compare its clip by address, so it must be the very clip
// object and not an equal copy.
const OneShot& LastSound(Shop& s) {
    return s.world.audio().recent(0);
}

TEST(ShopPages, EachTabShowsItsPageAndPlaysThePageSound) {
    struct Case {
        const char* tab;
        // The expected visibility of each page after the tab is tapped; exactly one is shown at a
        // time.
        bool monsters, packs, coins;
    };
    const Case cases[] = {
        {"MonstersTab", true, false, false},
        {"PacksTab", false, true, false},
        {"CoinsTab", false, false, true},
    };
    Shop s;
    EXPECT_FALSE(s.Shown("ShopScreen"));
    s.Click("Shop");
    EXPECT_TRUE(s.Shown("ShopScreen"));
    EXPECT_EQ(LastSound(s).clip, &clips::kClick);
    EXPECT_FLOAT_EQ(LastSound(s).volume, 0.75f);
    EXPECT_EQ(LastSound(s).position, s.menu().transform().position());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Click also checks that the control is shown and uncovered, so each tab has to stay
        // reachable from the page opened before it.
        s.Click(c.tab);
        EXPECT_EQ(s.Shown("MonstersPage"), c.monsters);
        EXPECT_EQ(s.Shown("PacksPage"), c.packs);
        EXPECT_EQ(s.Shown("CoinsPage"), c.coins);
        EXPECT_EQ(LastSound(s).clip, &clips::kPageTurn);
        EXPECT_FLOAT_EQ(LastSound(s).volume, 0.75f);
    }
    EXPECT_TRUE(s.Shown("CoinBundles")) << "the coin store's place on the coins page";
    s.Click("ShopClose");
    EXPECT_FALSE(s.Shown("ShopScreen"));
    EXPECT_EQ(LastSound(s).clip, &clips::kClick);
}

// A balance of 39 is one coin short of the silver pack's 40, the closest a refused purchase can
// come.
TEST(ShopBuying, TooFewCoinsShowTheNoticeAndChangeNothingButThePrice) {
    Shop s;
    s.SetBalance(39);
    // The kept number is the balance multiplied by the record's random factor. Comparing it as
    // well as Balance() shows that the record was not written again under another factor.
    const int32_t coins = s.record().coins;
    // Taken after SetBalance, which saves by itself; from here neither opening the shop nor the
    // refused purchase may save.
    const int saves = s.prefs.saves();
    s.OpenShop();
    s.Click("PackSilver");
    EXPECT_TRUE(s.Shown("NotEnoughCoins"));
    EXPECT_EQ(LastSound(s).clip, &clips::kPageTurn);
    EXPECT_EQ(s.Balance(), 39);
    EXPECT_EQ(s.record().coins, coins);
    EXPECT_EQ(s.prefs.saves(), saves);
    EXPECT_EQ(s.Text("Balance"), "39");
    EXPECT_FALSE(s.Shown("PackScreen"));
    EXPECT_TRUE(s.Shown("PacksPage"));
    // The choice is set even though the purchase is refused, so price and range already describe
    // the silver pack.
    EXPECT_EQ(s.menu().packChoice().price, 40);
    EXPECT_EQ(s.menu().packChoice().start, 6);
    EXPECT_EQ(s.menu().packChoice().end, 11);

    // The notice leads to the coins page, which closes it.
    s.Click("NoticeGetCoins");
    EXPECT_FALSE(s.Shown("NotEnoughCoins"));
    EXPECT_TRUE(s.Shown("CoinsPage"));
    EXPECT_FALSE(s.Shown("PacksPage"));
}

// The other side of the limit: 40 coins against a price of 40 must pass and leave exactly 0.
TEST(ShopBuying, ExactlyThePriceBuysThePackAndShowsTheBalanceAtOnce) {
    Shop s;
    s.SetBalance(40);
    s.OpenShop();
    s.Click("PackSilver");
    EXPECT_EQ(s.Balance(), 0);
    EXPECT_EQ(s.Text("Balance"), "0") << "shown right after the save";
    EXPECT_EQ(LastSound(s).clip, &clips::kPackOpen);
    EXPECT_FLOAT_EQ(LastSound(s).volume, 0.75f);
    EXPECT_FALSE(s.Shown("PacksPage"));
    EXPECT_FALSE(s.Shown("NotEnoughCoins"));
    EXPECT_TRUE(s.Shown("ShopScreen"));
    EXPECT_TRUE(s.Shown("PackScreen"));

    // Saved: the record read back has the new balance.
    s.store().Load();
    // Balance() goes through the store's gamedata again, so this reads the record as it stands
    // after Load.
    EXPECT_EQ(s.Balance(), 0);
}

TEST(ShopBuying, EachTierSetsItsRangeColourAndPrice) {
    struct Case {
        const char* control;
        // The ranges join without a gap: each tier's end is the next tier's start.
        int32_t start, end, price;
        const char* rarity;
        const char* member;  // a monster of the tier, for its colour
    };
    const Case cases[] = {
        {"PackBronze", 0, 6, 20, "bronze", "alien"},
        {"PackSilver", 6, 11, 40, "silver", "nun"},
        {"PackGold", 11, 18, 60, "gold", "trex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A new shop for each tier starts again from 100 coins, with no pack screen left open over
        // the controls by the tier before.
        Shop s;
        s.SetBalance(100);
        s.OpenShop();
        EXPECT_EQ(s.Text(std::string(c.control) + "Price"), std::to_string(c.price));
        s.Click(c.control);
        EXPECT_EQ(s.Balance(), 100 - c.price);
        EXPECT_EQ(s.pack().choice().start, c.start);
        EXPECT_EQ(s.pack().choice().end, c.end);
        EXPECT_EQ(s.pack().choice().price, c.price);
        EXPECT_EQ(s.pack().choice().color, CardAnalyzer::GetColor(std::string_view(c.member)));
        // The card is not scripted here, so only its rarity can be checked and not which monster
        // it is.
        EXPECT_EQ(CardAnalyzer::GetColorName(std::string_view(s.pack().drawn())), c.rarity);
    }
}

// The 40 coins would pay for two bronze packs, so it is the open screen and not the balance that
// stops the second: 40 - 20 leaves 20.
TEST(ShopBuying, NothingIsPaidForAPackWhileAnotherIsOnTheScreen) {
    Shop s;
    s.SetBalance(40);
    s.OpenShop();
    s.Click("PackBronze");
    const std::string card = s.pack().drawn();
    s.Step(30);
    // Called directly instead of through a control, so the refusal has to come from the menu's
    // code and not from the pack screen covering the buttons.
    s.menu().OpenPack(1);
    EXPECT_EQ(s.Balance(), 20);
    EXPECT_EQ(s.pack().drawn(), card);
    // After 30 of the 90 reveal frames the factor is past 0.3; a reveal begun anew by the second
    // call would be back near its start.
    EXPECT_GT(s.reveal().factor, 0.3f) << "the reveal goes on";
}

TEST(ShopFreePack, OpensWithoutPaymentKeepsThePriceAndSaves) {
    Shop s;
    s.SetBalance(5);
    s.Click("Shop");
    // A page is opened first, so that finding it hidden at the end shows that the free pack closed
    // it.
    s.Click("MonstersTab");
    int heard = 0;
    // Added after SetBalance, so that its save is not heard and the count covers the free pack
    // alone.
    s.store().OnChanged->AddListener(s.menu(), [&heard] { ++heard; });
    const int saves = s.prefs.saves();

    s.menu().OpenFreePack(2);
    EXPECT_EQ(s.Balance(), 5);
    // A free pack sets the range but leaves the price alone: it stays 0 here and does not become
    // the 40 that a bought pack of the same range, 6 to 11, would set.
    EXPECT_EQ(s.pack().choice().price, 0) << "no pack bought in this game";
    EXPECT_EQ(s.pack().choice().start, 6);
    EXPECT_EQ(s.pack().choice().end, 11);
    EXPECT_EQ(LastSound(s).clip, &clips::kPackOpen);
    // A free pack opens at full volume, while a bought one plays the same clip at 0.75.
    EXPECT_FLOAT_EQ(LastSound(s).volume, 1);
    // Listeners hear of the change exactly once, while the check on saves only asks for at least
    // one more.
    EXPECT_EQ(heard, 1);
    EXPECT_GT(s.prefs.saves(), saves);
    EXPECT_FALSE(s.Shown("MonstersPage"));
    EXPECT_FALSE(s.Shown("PacksPage"));
    EXPECT_FALSE(s.Shown("CoinsPage"));
    EXPECT_TRUE(s.Shown("PackScreen"));
}

}  // namespace
}  // namespace dl
