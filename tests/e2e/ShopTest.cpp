// The shop end to end through the headless game: a player with coins opens a pack of each tier from
// the menu's controls, collects the cards, finds them unlocked on the monsters page, and meets them
// in the spawner of the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/Json.h"
#include "content/models/CardModels.h"
#include "meta/MenuScroll.h"
#include "meta/SaveLoad.h"
#include "monsters/Cards.h"
#include "monsters/Kinds.h"
#include "tasks/EnemyGenerator.h"
#include "tests/support/GameHarness.h"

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
        EXPECT_NE(std::find(active.begin(), active.end(), MonsterTemplate(id)->GetInstanceID()),
                  active.end())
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

}  // namespace
}  // namespace dl
