// The card carousel on a small page of its own: where the cards head, the arrows at the ends, the
// glow and its tint, the lock looks, and a steady frame that allocates nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/SaveStore.h"
#include "engine/World.h"
#include "meta/MenuScroll.h"
#include "meta/SaveLoad.h"
#include "monsters/CardAnalyzer.h"
#include "tests/meta/ShopFixture.h"
#include "tests/support/CountAllocations.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

// Six cards, the last an id outside the catalogue; the new record owns banshee and wendigo.
const std::vector<std::string> kIds = {"alien", "banshee", "nun", "trex", "wendigo", "stranger"};

class Carousel : public testing::SceneHarness {
public:
    MenuScroll* scroll = nullptr;
    GameObject* page = nullptr;

    Carousel() {
        LoadScene([this](World& w) {
            content::AddSaveStore(w);
            page = &w.CreateObject("Page");
            page->AddComponent<UIRect>()->stretch = true;
            scroll = page->AddComponent<MenuScroll>();
            for (const std::string& id : kIds) {
                GameObject& card = page->AddChild("Card_" + id);
                card.AddComponent<UIRect>(Vector2{0.5f, 0.5f}, Vector2{}, Vector2{400, 540});
                card.AddComponent<UIImage>(Color::white(), id)->material = "card";
                scroll->card.push_back(&card);
            }
            scroll->next = &page->AddChild("Next");
            scroll->previous = &page->AddChild("Previous");
            scroll->unlock = &page->AddChild("Locked");
            scroll->glowobj = &page->AddChild("Glow");
            scroll->glow = scroll->glowobj->AddComponent<UIImage>(Color::white());
            scroll->glowobj->SetActive(false);
        });
        Step();
    }
    UIRect& Card(size_t i) { return *scroll->cards[i]; }
    bool Locked(size_t i) { return MenuScroll::IsKeywordEnabled(*scroll->m[i], "LUM"); }
    // Long enough for every card to be where it heads.
    void Settle() { Step(240); }
};

TEST(CarouselLayout, EachCardHeadsForItsPlaceByItsDistanceFromTheCentre) {
    Carousel c;
    c.scroll->index = 2;
    c.Step();
    // Three or more away: placed at once.
    EXPECT_EQ(c.Card(5).anchoredPosition, (Vector2{1400, 0}));
    EXPECT_EQ(c.Card(5).sizeDelta, (Vector2{400, 540}));
    c.Settle();
    struct Place {
        size_t card;
        float x, w, h;
    };
    const Place places[] = {{0, -2000, 400, 540}, {1, -500, 400, 540}, {2, 0, 500, 675},
                            {3, 500, 400, 540},   {4, 2000, 400, 540}, {5, 1400, 400, 540}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.card);
        EXPECT_NEAR(c.Card(p.card).anchoredPosition.x, p.x, 0.5f);
        EXPECT_FLOAT_EQ(c.Card(p.card).anchoredPosition.y, 0);
        EXPECT_NEAR(c.Card(p.card).sizeDelta.x, p.w, 0.5f);
        EXPECT_NEAR(c.Card(p.card).sizeDelta.y, p.h, 0.5f);
    }
}

TEST(CarouselLayout, AfterNextTheOldCentreShrinksAwayAndTheNewOneGrowsIn) {
    Carousel c;
    c.Settle();
    c.scroll->Next();
    c.Step();
    // The width closes a tenth of its gap each frame; position and height a share of the smoothed
    // frame time, about a sixth at 60 frames per second.
    EXPECT_NEAR(c.Card(0).sizeDelta.x, 500 - 10, 0.01f);
    EXPECT_LT(c.Card(0).sizeDelta.y, 675);
    EXPECT_LT(c.Card(0).anchoredPosition.x, 0);
    EXPECT_NEAR(c.Card(1).sizeDelta.x, 400 + 10, 0.01f);
    EXPECT_GT(c.Card(1).sizeDelta.y, 540);
    EXPECT_LT(c.Card(1).anchoredPosition.x, 500);
    EXPECT_NEAR(c.scroll->fps, 10 * c.scroll->deltaTime, 1e-6);
    c.Settle();
    EXPECT_NEAR(c.Card(0).anchoredPosition.x, -500, 0.5f);
    EXPECT_NEAR(c.Card(0).sizeDelta.y, 540, 0.5f);
    EXPECT_NEAR(c.Card(1).anchoredPosition.x, 0, 0.5f);
    EXPECT_NEAR(c.Card(1).sizeDelta.x, 500, 0.5f);
}

TEST(CarouselArrows, HideAtTheEnds) {
    Carousel c;
    c.Step();
    EXPECT_FALSE(c.scroll->previous->activeSelf());
    EXPECT_TRUE(c.scroll->next->activeSelf());
    for (size_t i = 1; i < kIds.size(); ++i) {
        c.scroll->Next();
        c.Step();
        EXPECT_TRUE(c.scroll->previous->activeSelf());
        EXPECT_EQ(c.scroll->next->activeSelf(), i + 1 < kIds.size()) << i;
    }
    c.scroll->Previous();
    c.Step();
    EXPECT_TRUE(c.scroll->next->activeSelf());
}

TEST(CarouselGlow, TurnsOnWithin50UnitsTintedByTheCentredCardsRarity) {
    struct Case {
        size_t card;
        const char* colourOf;
    };
    const Case cases[] = {{0, "alien"}, {2, "nun"}, {3, "trex"}, {5, "trex"}};  // "stranger": gold
    for (const Case& k : cases) {
        SCOPED_TRACE(kIds[k.card]);
        Carousel c;
        c.scroll->index = static_cast<int32_t>(k.card);
        // Far from the centre, sliding in.
        c.Card(k.card).anchoredPosition = {400, 0};
        c.Step();
        EXPECT_FALSE(c.scroll->glowobj->activeSelf());
        c.scroll->glow->color = Color::white();
        while (std::fabs(c.Card(k.card).anchoredPosition.x) >= 50) {
            ASSERT_FALSE(c.scroll->glowobj->activeSelf()) << c.Card(k.card).anchoredPosition.x;
            EXPECT_EQ(c.scroll->glow->color, Color::white()) << "set only when the glow turns";
            c.Step();
        }
        EXPECT_TRUE(c.scroll->glowobj->activeSelf());
        EXPECT_EQ(c.scroll->glow->color, CardAnalyzer::GetColor(std::string_view(k.colourOf)));

        // Moving away turns it off again.
        c.Card(k.card).anchoredPosition = {c.Card(k.card).anchoredPosition.x + 1000, 0};
        c.scroll->index = static_cast<int32_t>(k.card);
        c.Step();
        EXPECT_FALSE(c.scroll->glowobj->activeSelf());
    }
}

TEST(CarouselLocks, ChangeOnlyWhenThePageIsShownAgain) {
    Carousel c;
    const bool expected[] = {true, false, true, true, false, true};
    for (size_t i = 0; i < kIds.size(); ++i) EXPECT_EQ(c.Locked(i), expected[i]) << kIds[i];
    EXPECT_TRUE(c.scroll->unlock->activeSelf()) << "alien, centred, is locked";
    c.scroll->Next();
    EXPECT_FALSE(c.scroll->unlock->activeSelf()) << "banshee is owned";

    SaveLoad::Instance->gamedata->enemy.push_back("nun");
    c.scroll->Next();
    EXPECT_FALSE(c.scroll->unlock->activeSelf()) << "the marker follows each move";
    c.Step(5);
    EXPECT_TRUE(c.Locked(2)) << "the look stays while the page is open";

    c.page->SetActive(false);
    c.page->SetActive(true);
    EXPECT_FALSE(c.Locked(2));
    EXPECT_EQ(*c.scroll->m[2], "card") << "the keyword leaves the material as it was";
    EXPECT_EQ(c.scroll->index, 2) << "kept while the page was away";
}

TEST(CarouselFrame, AllocatesNothing) {
    Carousel c;
    c.Step(10);
    c.scroll->Next();
    const long before = testing::Allocations();
    // The cards slide and the glow goes off and on again in here.
    for (int i = 0; i < 120; ++i) c.Step();
    EXPECT_TRUE(c.scroll->glowobj->activeSelf());
    EXPECT_EQ(testing::Allocations(), before);
}

// The shop as built for the menu: the monsters page sliding to a new card, then a pack revealing,
// shining and dissolving out again.
TEST(ShopFrame, AllocatesNothingOnTheMonstersPageOrWhileAPackOpens) {
    testing::Shop s;
    s.SetBalance(20);
    s.Click("Shop");
    s.Click("MonstersTab");
    s.Step(10);
    s.Click("CardNext");
    long before = testing::Allocations();
    s.Step(120);
    EXPECT_EQ(testing::Allocations(), before) << "the carousel";

    s.Click("PacksTab");
    s.Click("PackBronze");
    s.Step(10);
    before = testing::Allocations();
    s.Step(150);  // revealed, then shining
    EXPECT_EQ(testing::Allocations(), before) << "the reveal";
    s.Click("PackClose");
    before = testing::Allocations();
    s.Step(100);
    EXPECT_EQ(testing::Allocations(), before) << "the way out";
    EXPECT_FALSE(s.Shown("PackScreen"));
}

}  // namespace
}  // namespace dl
