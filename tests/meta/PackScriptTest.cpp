// The pack opening screen in the menu and on the run's result screen: the reveal and its timing,
// collecting a new card, selling a duplicate at the right price, the tier ranges, and a reveal cut
// short.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/UIShine.h"
#include "monsters/Cards.h"
#include "run/SwipeController.h"
#include "sound/Clips.h"
#include "tests/meta/ShopFixture.h"

namespace dl {
namespace {

using testing::Shop;

int IndexOf(const std::string& id) {
    const auto& all = CardPictures();
    return static_cast<int>(std::find(all.begin(), all.end(), id) - all.begin());
}

bool Owned(Shop& s, const std::string& id) {
    const auto& e = s.record().enemy;
    return std::find(e.begin(), e.end(), id) != e.end();
}

TEST(PackReveal, TheCardDissolvesInOver1Point5SecondsBeforeAnythingCanBePressed) {
    Shop s;
    s.SetBalance(20);
    s.OpenShop();
    s.NextCard(IndexOf("alien"));
    s.Click("PackBronze");
    EXPECT_EQ(s.pack().drawn(), "alien");
    EXPECT_EQ(s.Object("PackShine").GetComponent<UIImage>()->sprite, "alien");
    EXPECT_EQ(s.Object("PackGlow").GetComponent<UIImage>()->color, s.pack().choice().color);
    EXPECT_EQ(s.reveal().dissolveColor, s.pack().choice().color);
    EXPECT_FLOAT_EQ(s.reveal().duration, 1.5f);
    EXPECT_FLOAT_EQ(s.Object("PackShine").GetComponent<UIShine>()->duration, 2);

    // The tap's frame already ran one step of the reveal.
    float last = s.reveal().factor;
    for (int f = 1; f < Shop::kRevealFrames - 1; ++f) {
        s.Step();
        EXPECT_GT(s.reveal().factor, last);
        last = s.reveal().factor;
        ASSERT_FALSE(s.Shown("PackClose") || s.Shown("PackGlow") || s.Shown("PackShine")) << "frame " << f;
    }
    EXPECT_NEAR(s.reveal().factor, 89.0f / 90, 1e-4);
    s.Step();
    EXPECT_FLOAT_EQ(s.reveal().factor, 1);
    s.Step();  // the screen sees the card whole in its next step
    EXPECT_TRUE(s.Shown("PackClose"));
    EXPECT_TRUE(s.Shown("PackGlow"));
    EXPECT_TRUE(s.Shown("PackShine"));
    EXPECT_FALSE(s.Shown("PackDuplicate"));
    EXPECT_EQ(s.Text("PackCloseLabel"), "collect");
}

TEST(PackReveal, TheShineSweepsOnceEveryTwoSecondsOfGameTimeFromTheLeftEachTimeItShows) {
    Shop s;
    s.SetBalance(20);
    s.OpenShop();
    s.Click("PackBronze");
    s.StepUntil(
        Shop::kRevealFrames + 2, [&] { return s.Shown("PackShine"); }, "the shine");
    const UIShine& shine = *s.Object("PackShine").GetComponent<UIShine>();
    EXPECT_LT(shine.sweep(), 0.01f);
    s.Step(60);
    EXPECT_NEAR(shine.sweep(), 0.5f, 0.01f);
    s.Step(60);
    EXPECT_LT(shine.sweep(), 0.01f) << "a new sweep";
    s.Step(30);
    s.Click("PackClose");  // hides the shine
    s.StepUntil(
        Shop::kRevealFrames + 2, [&] { return !s.Shown("PackScreen"); }, "the pack screen to go");
    s.SetBalance(20);
    s.Click("PackBronze");
    s.StepUntil(
        Shop::kRevealFrames + 2, [&] { return s.Shown("PackShine"); }, "the shine again");
    EXPECT_LT(shine.sweep(), 0.01f);
}

TEST(PackClose, ANewCardIsAppendedSavedAndShowsUnlockedWhenTheMonstersPageShowsAgain) {
    Shop s;
    s.SetBalance(20);
    s.Click("Shop");
    s.Click("MonstersTab");
    EXPECT_TRUE(MenuScroll::IsKeywordEnabled(*s.carousel().m[0], "LUM")) << "alien starts locked";
    EXPECT_TRUE(s.Shown("CardLocked"));
    s.Click("PacksTab");
    s.NextCard(IndexOf("alien"));
    s.Click("PackBronze");
    const std::vector<std::string> before = s.record().enemy;
    s.StepUntil(
        Shop::kRevealFrames + 2, [&] { return s.Shown("PackClose"); }, "the close control");
    const size_t sounds = s.world.audio().count();
    s.Click("PackClose");
    ASSERT_EQ(s.record().enemy.size(), before.size() + 1);
    EXPECT_EQ(s.record().enemy.back(), "alien");
    EXPECT_EQ(s.Balance(), 0) << "a new card is not sold";
    ASSERT_EQ(s.world.audio().count(), sounds + 1);
    EXPECT_EQ(s.world.audio().recent(0).clip, &clips::kPackClose);
    EXPECT_FLOAT_EQ(s.world.audio().recent(0).volume, 1);
    EXPECT_EQ(s.world.audio().recent(0).position, s.world.mainCamera()->transform().position());
    EXPECT_FALSE(s.Shown("PackClose") || s.Shown("PackGlow") || s.Shown("PackShine"));

    // Saved: a fresh read of the preferences has it.
    s.record().enemy = before;
    s.store().Load();
    EXPECT_EQ(s.record().enemy.back(), "alien");

    // The card dissolves out, then the packs page is back.
    s.Step(Shop::kRevealFrames - 2);
    EXPECT_TRUE(s.Shown("PackScreen"));
    s.StepUntil(
        3, [&] { return !s.Shown("PackScreen"); }, "the pack screen to go");
    EXPECT_TRUE(s.Shown("PacksPage"));
    EXPECT_FLOAT_EQ(s.reveal().factor, 0);

    s.Click("MonstersTab");
    EXPECT_FALSE(MenuScroll::IsKeywordEnabled(*s.carousel().m[0], "LUM"));
    EXPECT_FALSE(s.Shown("CardLocked"));
}

// Each case sets up ownership and an optional purchase, then opens the pack whose card is a
// duplicate. The price follows the last pack paid for, not the one being opened: after a gold pack
// at 60, a free bronze one sells its duplicate for 30, and with no purchase at all the sale brings
// 0.
TEST(PackClose, ADuplicateSellsForHalfThePriceOfTheLastBoughtPack) {
    struct Case {
        const char* what;
        int balance;
        int boughtTier;  // 0: none
        int freeTier;
        const char* card;
        int sold;
    };
    // "banshee" and "wendigo" come with a new record; the others are owned first by a pack.
    const Case cases[] = {
        {"a bought gold pack", 60, 3, 0, "trex", 30},
        {"a free gold pack before any purchase", 0, 0, 3, "trex", 0},
        {"a free bronze pack after a gold one", 60, 3, 1, "banshee", 30},
        {"a bought bronze pack", 20, 1, 0, "wendigo", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shop s;
        if (!Owned(s, c.card)) {
            s.record().enemy.push_back(c.card);
            s.store().Save();
        }
        s.SetBalance(c.balance);
        s.OpenShop();
        if (c.boughtTier) {
            // Before a free pack, a new card that is collected first.
            s.NextCard(IndexOf(c.freeTier ? "titan" : c.card));
            s.Click(c.boughtTier == 3 ? "PackGold" : "PackBronze");
        }
        if (c.freeTier) {
            // The first pack has to be closed and gone before the next card is fixed and the free
            // pack opened.
            if (c.boughtTier) s.Settle();
            s.NextCard(IndexOf(c.card));
            s.menu().OpenFreePack(c.freeTier);
        }
        // Read after the purchase has been paid, so the sale is the only change measured below.
        const int balance = s.Balance();
        const std::vector<std::string> owned = s.record().enemy;
        ASSERT_EQ(s.pack().drawn(), c.card);
        s.StepUntil(
            Shop::kRevealFrames + 2, [&] { return s.Shown("PackClose"); }, "the close control");
        EXPECT_TRUE(s.Shown("PackDuplicate"));
        EXPECT_EQ(s.Text("PackCloseLabel"), "sell");
        s.Click("PackClose");
        EXPECT_EQ(s.Balance(), balance + c.sold);
        EXPECT_EQ(s.Text("Balance"), std::to_string(balance + c.sold));
        // A sold duplicate must leave the list of owned cards untouched.
        EXPECT_EQ(s.record().enemy, owned);
    }
}

// Preferences that keep what each save handed to storage: every state a kill could leave behind.
class SaveLog : public MemoryPreferences {
public:
    struct State {
        std::map<std::string, int> ints;
        std::map<std::string, std::string> strings;
    };
    std::vector<State> saved;

    // A fresh store holding one of them, as the next start would find it.
    static void Restore(const State& state, MemoryPreferences& into) {
        for (const auto& [key, value] : state.ints) into.SetInt(key, value);
        for (const auto& [key, value] : state.strings) into.SetString(key, value);
    }

private:
    bool WriteThrough() override {
        saved.push_back({ints(), strings()});
        return true;
    }
};

// A kill at any save from the tap on the pack to the closed screen: the next start finds the pack
// either not paid for, or paid for with its card (a duplicate sold), and a start after that adds
// nothing more.
TEST(PackOwed, EveryStateAPurchaseSavesStartsAgainUnpaidOrPaidWithItsCard) {
    struct Case {
        const char* what;
        const char* pack;
        const char* card;
        int price, sold;
    };
    const Case cases[] = {
        {"a new card", "PackGold", "trex", 60, 0},
        {"a duplicate", "PackBronze", "banshee", 20, 10},  // owned with a new record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveLog log;
        std::vector<std::string> ownedBefore;
        size_t first = 0;
        {
            Shop s(log);
            s.SetBalance(100);
            ownedBefore = s.record().enemy;
            first = log.saved.size();
            s.OpenShop();
            s.NextCard(IndexOf(c.card));
            s.Click(c.pack);
            s.Step(50);  // the reveal half done
            s.Settle();
        }
        std::vector<std::string> ownedAfter = ownedBefore;
        if (c.sold == 0) ownedAfter.push_back(c.card);

        int owing = 0;
        for (size_t i = first; i < log.saved.size(); ++i) {
            SCOPED_TRACE("save " + std::to_string(i - first));
            owing += log.saved[i].strings.count("data.owed") > 0;
            MemoryPreferences stored;
            SaveLog::Restore(log.saved[i], stored);
            int balance = 0;
            std::vector<std::string> owned;
            {
                Shop again(stored);
                balance = again.Balance();
                owned = again.record().enemy;
                if (balance == 100) {
                    EXPECT_EQ(owned, ownedBefore) << "a card for nothing";
                } else {
                    EXPECT_EQ(balance, 100 - c.price + c.sold) << "paid without the card";
                    EXPECT_EQ(owned, ownedAfter);
                }
                EXPECT_FALSE(stored.HasKey("data.owed"));
            }
            Shop third(stored);
            EXPECT_EQ(third.Balance(), balance) << "granted twice";
            EXPECT_EQ(third.record().enemy, owned);
        }
        EXPECT_GT(owing, 0) << "no save held the card owed";
    }
}

// A screen that went with its scene in the middle of a reveal leaves its card owed; the next pack
// grants it before drawing, so that pack finds it owned.
TEST(PackOwed, ACardLeftOwedByAScreenGoneWithItsSceneIsTheNextPacksDuplicate) {
    Shop s;
    s.SetBalance(60);
    s.OpenShop();
    s.NextCard(IndexOf("titan"));
    s.Click("PackGold");
    s.Step(30);
    s.LoadScene([](World& w) { content::BuildRunScene(w); }, 1, "Game");
    s.Step();
    EXPECT_EQ(s.prefs.GetString("data.owed"), "titan 60");
    EXPECT_FALSE(Owned(s, "titan"));

    s.NextCard(IndexOf("titan"));
    s.menu().OpenFreePack(3);
    EXPECT_TRUE(Owned(s, "titan"));
    EXPECT_EQ(s.Text("PackCloseLabel"), "sell");
    s.Settle();
    EXPECT_EQ(s.Balance(), 30);
    EXPECT_EQ(std::count(s.record().enemy.begin(), s.record().enemy.end(), "titan"), 1);
    EXPECT_FALSE(s.prefs.HasKey("data.owed"));
}

// Each picture of a tier as likely as the others, owned or not, over many reveals.
TEST(PackTiers, DrawEveryCardOfTheirRangeEquallyOften) {
    struct Case {
        int tier, start, end;
        double critical;  // chi-square at p = 0.001 for end - start - 1 degrees of freedom
    };
    const Case cases[] = {{1, 0, 6, 20.52}, {2, 6, 11, 18.47}, {3, 11, 18, 22.46}};
    constexpr int kDraws = 7000;
    Shop s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        std::array<int, 18> seen{};
        GameObject& screen = s.Object("PackScreen");
        screen.SetActive(false);  // the last tier's pack goes before this one can show
        s.menu().OpenFreePack(c.tier);
        for (int i = 0; i < kDraws; ++i) {
            screen.SetActive(false);
            screen.SetActive(true);
            const int k = IndexOf(s.pack().drawn());
            ASSERT_GE(k, c.start);
            ASSERT_LT(k, c.end);
            ++seen[static_cast<size_t>(k)];
        }
        const double expected = static_cast<double>(kDraws) / (c.end - c.start);
        double chi = 0;
        for (int k = c.start; k < c.end; ++k) {
            const double d = seen[static_cast<size_t>(k)] - expected;
            chi += d * d / expected;
        }
        EXPECT_LT(chi, c.critical);
    }
}

TEST(PackReveal, HidingMidRevealAndShowingAgainDrawsANewCardFromHidden) {
    Shop s;
    s.SetBalance(40);
    s.OpenShop();
    s.NextCard(IndexOf("nun"));
    s.Click("PackSilver");
    s.Step(40);
    // The tap's frame and 40 more make 41 of 90, a factor of about 0.46, so the reveal is cut well
    // before its end.
    ASSERT_GT(s.reveal().factor, 0.4f);
    GameObject& screen = s.Object("PackScreen");
    screen.SetActive(false);
    EXPECT_FLOAT_EQ(s.reveal().factor, 0);
    EXPECT_FALSE(s.Shown("PackCard"));

    // Fixed while the screen is hidden, so that finding zubear instead of nun proves showing it
    // again makes a fresh draw.
    s.NextCard(IndexOf("zubear"));
    screen.SetActive(true);
    EXPECT_EQ(s.pack().drawn(), "zubear");
    EXPECT_FLOAT_EQ(s.reveal().factor, 0);
    EXPECT_TRUE(s.Shown("PackCard"));
    s.Step();
    EXPECT_NEAR(s.reveal().factor, 1.0f / 90, 1e-4) << "the transition starts again from hidden";
    EXPECT_FALSE(s.Shown("PackClose"));
    // The 40 coins paid for the silver pack stay spent, and the interrupted card is not sold.
    EXPECT_EQ(s.Balance(), 0) << "nothing settled";
}

// The run scene's result screen as a loss leaves it, with the silver medal in its frame.
SwipeController& ResultWithSilverMedal() {
    SwipeController& runner = *SwipeController::Instance;
    for (GameObject* piece : runner.contin) piece->SetActive(false);
    runner.contin[0]->SetActive(true);
    runner.contin[3]->SetActive(true);
    runner.menuPanel->SetActive(true);
    runner.back->SetActive(false);
    runner.shop->SetActive(true);
    return runner;
}

TEST(PackClose, OnTheResultScreenAMedalsPackHidesTheResultPanels) {
    Shop s(true);
    SwipeController& runner = ResultWithSilverMedal();
    const int balance = s.Balance();

    s.Click("Silver");
    EXPECT_EQ(s.pack().choice().start, 6);
    EXPECT_TRUE(s.Shown("PackScreen"));
    s.Settle();
    for (GameObject* piece : runner.contin) EXPECT_FALSE(piece->activeSelf()) << piece->name;
    EXPECT_TRUE(s.Shown("PacksPage"));
    EXPECT_EQ(s.Balance(), balance) << "a free pack before any purchase sells for nothing";

    s.Click("ShopClose");
    EXPECT_TRUE(s.Shown("MenuPanel")) << "back on the result screen";
}

TEST(PackClose, OnTheResultScreenOnlyTheMedalsOwnPackSpendsIt) {
    Shop s(true);
    SwipeController& runner = ResultWithSilverMedal();
    auto medalShown = [&] { return runner.contin[0]->activeSelf() && runner.contin[3]->activeSelf(); };
    s.SetBalance(20);
    s.Click("Shop");
    s.Click("PacksTab");
    s.NextCard(IndexOf("alien"));
    s.Click("PackBronze");
    s.Step(30);

    // Pressed while the bought card reveals, the medal neither changes that pack nor opens its own.
    runner.contin[3]->GetComponent<UIButton>()->Click();
    EXPECT_EQ(s.pack().drawn(), "alien");
    EXPECT_EQ(s.pack().choice().start, 0) << "still the bronze pack that was bought";
    EXPECT_GT(s.reveal().factor, 0.3f) << "the reveal goes on";
    s.Settle();
    EXPECT_TRUE(medalShown()) << "a bought pack leaves the medal for its own";

    s.Click("ShopClose");
    s.Click("Silver");
    EXPECT_EQ(s.pack().choice().start, 6);
    s.Settle();
    for (GameObject* piece : runner.contin) EXPECT_FALSE(piece->activeSelf()) << piece->name;
}

TEST(PackClose, AFreePackInTheNextSceneSellsForHalfThePriceBoughtInTheLast) {
    Shop s;
    s.SetBalance(60);
    s.OpenShop();
    s.NextCard(IndexOf("titan"));
    s.Click("PackGold");
    s.Settle();
    s.LoadScene([](World& w) { content::BuildRunScene(w); }, 1, "Game");
    s.Step();
    const int balance = s.Balance();
    s.NextCard(IndexOf("banshee"));  // owned with a new record
    s.menu().OpenFreePack(1);
    ASSERT_EQ(s.pack().drawn(), "banshee");
    s.Settle();
    EXPECT_EQ(s.Balance(), balance + 30);
}

TEST(PackClose, InTheMenuNoRunnerIsAsked) {
    Shop s;
    // Without a runner, closing the pack has no result panels to hide and must still bring back
    // the packs page.
    ASSERT_EQ(Runner::Instance.get(), nullptr);
    s.SetBalance(20);
    s.OpenShop();
    s.Click("PackBronze");
    s.Settle();
    EXPECT_TRUE(s.Shown("PacksPage"));
    EXPECT_TRUE(s.Shown("ShopScreen"));
}

}  // namespace
}  // namespace dl
