// The shop end to end through the headless game: a player with coins opens a pack of each tier from
// the menu's controls, collects the cards, finds them unlocked on the monsters page, and meets them
// in the spawner of the next run; the shop a lost run's result screen opens, over its medal; and a
// pack whose game ends in the middle of its reveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Json.h"
#include "codec/Base64.h"
#include "codec/NrbfWriter.h"
#include "content/models/CardModels.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/UI.h"
#include "meta/MenuScroll.h"
#include "meta/PackScript.h"
#include "meta/SaveLoad.h"
#include "monsters/Cards.h"
#include "monsters/Kinds.h"
#include "run/SwipeController.h"
#include "tasks/EnemyGenerator.h"
#include "tests/support/GameHarness.h"
#include "tests/support/WrongLane.h"

namespace dl {
namespace {

// The shop part of the latest dump.
json::Value ShopOf(const std::string& dumps) {
    std::istringstream lines(dumps);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    auto parsed = json::Parse(last);
    EXPECT_TRUE(parsed) << parsed.error;
    if (!parsed || !parsed.value->object()) return {};
    return parsed.value->object()->at("shop");
}

TEST(ShopEndToEnd, APackOfEachTierUnlocksItsCardOnTheMonstersPageAndInTheNextRun) {
    testing::GameHarness g(31);
    g.prefs.SetInt("played", 3);
    g.Run("frames 2");
    SaveLoad::GameData& record = *SaveLoad::Instance->gamedata;
    record.coins = 120 * record.random;  // enough for one of each: 20 + 40 + 60
    SaveLoad::Instance->Save();

    // One card not owned yet from each tier.
    const char* picks[] = {"cobra", "scp196", "sirenhead"};
    const char* packs[] = {"PackBronze", "PackSilver", "PackGold"};
    const auto& pictures = CardPictures();
    g.Run("click Shop\nclick PacksTab");
    for (int tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(packs[tier]);
        const auto k = std::find(pictures.begin(), pictures.end(), picks[tier]) - pictures.begin();
        g.world().random().ScriptOne(static_cast<double>(k));
        g.out.str("");
        g.Run(std::string("click ") + packs[tier] + "\nframes 92\ndump");
        const json::Value shop = ShopOf(g.out.str());
        ASSERT_NE(shop.object(), nullptr);
        const json::Object* pack = shop.object()->at("pack").object();
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(*pack->at("card").string(), picks[tier]);
        EXPECT_EQ(*pack->at("label").string(), "collect");
        EXPECT_EQ(std::get<bool>(pack->at("duplicate").v), false);
        EXPECT_EQ(*pack->at("factor").number(), 1);
        g.Run("click PackClose\nframes 92");
        EXPECT_EQ(g.world().Find("PackScreen"), nullptr);
        EXPECT_NE(g.world().Find("PacksPage"), nullptr);
    }
    EXPECT_EQ(SaveLoad::Instance->gamedata->Balance(), 0);

    g.Run("click MonstersTab");
    MenuScroll& scroll = *g.world().FindObjectOfType<MenuScroll>();
    for (const char* id : picks) {
        const auto k =
            static_cast<size_t>(std::find(scroll.ids.begin(), scroll.ids.end(), id) - scroll.ids.begin());
        ASSERT_LT(k, scroll.ids.size());
        EXPECT_FALSE(MenuScroll::IsKeywordEnabled(*scroll.m[k], "LUM")) << id;
    }
    // Over to the cobra, the third card: it shows unlocked.
    g.out.str("");
    g.Run("click CardNext\nclick CardNext\nframes 30\ndump");
    EXPECT_EQ(*ShopOf(g.out.str()).object()->at("index").number(), 2);
    EXPECT_EQ(g.world().Find("CardLocked"), nullptr);

    g.Run("click ShopClose\nclick Start");
    ASSERT_TRUE(g.StepUntil(
        240, [&] { return EnemyGenerator::Instance && g.world().activeSceneIndex() == 1; }, "the run scene"));
    g.Run("frames 2");
    const std::vector<int32_t>& active = EnemyGenerator::Instance->active;
    for (const char* id : picks)
        EXPECT_NE(std::find(active.begin(), active.end(), MonsterTemplate(id)->GetInstanceID()), active.end())
            << id << " is among the kinds the spawner can place";
}

// The models each card picture is drawn from, as the scene holds them: names of the models under
// every root named "CardModels", in order.
std::vector<std::string> CardModelsOf(const World& world) {
    std::vector<std::string> names;
    for (const auto& o : world.objects()) {
        if (o->name != "CardModels" || o->pendingDestroy()) continue;
        for (const Transform* child : o->transform().children()) names.push_back(child->gameObject().name);
    }
    return names;
}

TEST(ShopEndToEnd, TheCardModelsComeWithTheShopsFirstOpeningOnceInEachScene) {
    std::vector<std::string> every;
    for (const std::string& id : CardPictures()) every.push_back(content::kCardModelPrefix + id);

    testing::GameHarness g(5);
    g.Run("frames 2");
    EXPECT_TRUE(CardModelsOf(g.world()).empty()) << "built before anyone opened the shop";
    g.Run("click Shop\nframes 1");
    EXPECT_EQ(CardModelsOf(g.world()), every);
    g.Run("click ShopClose\nclick Shop\nclick MonstersTab\nframes 1");
    EXPECT_EQ(CardModelsOf(g.world()), every) << "a second opening builds them again";

    // A new scene has its own shop, and its own models once that opens.
    g.Run("click ShopClose\nclick Start");
    ASSERT_TRUE(g.StepUntil(
        240, [&] { return EnemyGenerator::Instance && g.world().activeSceneIndex() == 1; }, "the run scene"));
    g.Run("frames 2");
    EXPECT_TRUE(CardModelsOf(g.world()).empty());
}

// A first run lost on purpose, the hint followed first: its result screen awards a medal (bronze,
// whatever the score) and offers no continue.
void LoseAFirstRun(testing::GameHarness& g) {
    g.Run("frames 2\nclick Start");
    ASSERT_TRUE(g.StepUntil(
        300, [] { return SwipeController::Instance.get() != nullptr; }, "the run scene"));
    for (long long f = 0; Autopilot::Look() == Autopilot::Outcome::Playing && f < 60 * 60 * 5; ++f) {
        const SwipeController& r = *SwipeController::Instance;
        const LanePattern* task = r.generator ? r.generator->direction() : nullptr;
        const int lane = lanes::Of(r.destination);
        const bool held = r.tutorial->activeSelf() && r.forwardSpeed == 0;
        const int to = !task || r.locking                        ? lane
                       : held                                    ? lanes::NearestRight(*task, lane)
                       : (*task)[static_cast<size_t>(lane)] == 1 ? testing::NearestWrongLane(*task, lane)
                                                                 : lane;
        if (to != lane)
            g.Run(to < lane ? "swipe left" : "swipe right");
        else
            g.driver.Step(1);
    }
    ASSERT_EQ(Autopilot::Look(), Autopilot::Outcome::Lost);
}

// The shown texts that sit above the open shop, in the band it leaves to the scene.
std::vector<std::string> TextsAbove(World& world, const GameObject& shop) {
    const UIRectF screen = world.ui().RectOf(*shop.GetComponent<UIRect>());
    std::vector<std::string> texts;
    for (const auto& o : world.objects()) {
        const UIText* text = o->GetComponent<UIText>();
        const UIRect* rect = o->GetComponent<UIRect>();
        if (!text || !rect || !o->activeInHierarchy() || !text->enabled()) continue;
        if (world.ui().RectOf(*rect).y >= screen.y + screen.h) texts.push_back(text->text);
    }
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ShopEndToEnd, FromTheResultScreenTheShopShowsTheBalanceAndKeepsTheMedalOutOfReach) {
    testing::GameHarness g(7);
    LoseAFirstRun(g);
    ASSERT_TRUE(g.StepUntil(
        200, [&] { return g.world().Find("Bronze") != nullptr; }, "the medal on the result screen"));
    SaveLoad::GameData& record = *SaveLoad::Instance->gamedata;
    record.coins = 45 * record.random;
    SaveLoad::Instance->Save();

    g.Run("click Shop\nclick PacksTab");
    const GameObject& shop = *g.world().Find("ShopScreen");
    EXPECT_TRUE(Holds(TextsAbove(g.world(), shop), "45")) << "the balance, over the shop";

    // No point of the result frame reaches its medal while the shop is open.
    const GameObject& medal = *g.world().Find("Bronze");
    const UIRectF frame = g.world().ui().RectOf(*g.world().Find("ResultFrame")->GetComponent<UIRect>());
    for (float y = frame.y; y <= frame.y + frame.h; y += 10)
        for (float x = frame.x; x <= frame.x + frame.w; x += 10)
            ASSERT_NE(g.world().ui().ButtonAt({x, y}), medal.GetComponent<UIButton>()) << x << ", " << y;

    g.Run("click PackBronze\nframes 30");
    EXPECT_TRUE(Holds(TextsAbove(g.world(), shop), "25")) << "the balance after the purchase";
    g.Run("frames 62\nclick PackClose\nframes 92\nclick ShopClose");
    EXPECT_NE(g.world().Find("Bronze"), nullptr) << "the medal waits for its own pack";
    g.Run("click Bronze\nframes 92\nclick PackClose\nframes 92");
    EXPECT_EQ(g.world().Find("Bronze"), nullptr);
    EXPECT_EQ(g.world().Find("ResultFrame"), nullptr);
}

// The game ends while the bought card dissolves in: what it leaves in storage holds the payment with
// the card owed, and the next start adds the card to the record.
TEST(ShopEndToEnd, APackWhoseGameEndsDuringTheRevealIsOwnedAtTheNextStart) {
    codec::GameData start;
    start.coins = 600;
    start.random = 1;
    start.enemy = {"banshee", "wendigo"};
    const std::string data = codec::Base64Encode(codec::WriteSaveRecord(start));

    std::map<std::string, std::string> left;
    std::string card;
    {
        testing::GameHarness g(3);
        g.Run("pref data " + data + "\nclick Shop\nclick PacksTab\nclick PackBronze\nframes 50");
        const GameObject* screen = g.world().Find("PackScreen");
        ASSERT_NE(screen, nullptr) << "the reveal is still on";
        card = screen->GetComponent<PackScript>()->drawn();
        left = g.prefs.strings();
    }
    auto at = [&left](const std::string& key) { return left.count(key) ? left.at(key) : std::string(); };
    auto stored = SaveLoad::Read(at("data"));
    ASSERT_TRUE(stored) << stored.error;
    EXPECT_EQ(stored.value->coins, 580);
    EXPECT_EQ(stored.value->enemy, start.enemy) << "the card is not in the record before it closes";
    EXPECT_EQ(at("data.owed"), card + " 20");

    testing::GameHarness next(4);
    for (const auto& [key, value] : left) next.prefs.SetString(key, value);
    next.Run("frames 2");
    const SaveLoad::GameData& record = *SaveLoad::Instance->gamedata;
    const bool duplicate = card == "banshee" || card == "wendigo";
    EXPECT_EQ(record.Balance(), duplicate ? 590 : 580);
    std::vector<std::string> owned = start.enemy;
    if (!duplicate) owned.push_back(card);
    EXPECT_EQ(record.enemy, owned);
    EXPECT_FALSE(next.prefs.HasKey("data.owed"));
}

}  // namespace
}  // namespace dl
