/*
 * Pins a table of 18 monster ids to their rarity, damage and colour, and the answers for ids
 * outside it. The first test works out each expected colour from the row's rarity; the second
 * shows that a miss has no rarity and no damage but still gets a colour, the gold one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "monsters/CardAnalyzer.h"

namespace dl {
namespace {

// Each channel is a byte over 255: 205, 127 and 50 give 0.8039216, 0.4980392 and 0.1960784.
const Color kBronze{0.8039216f, 0.4980392f, 0.1960784f, 1};
const Color kSilver{0.7529412f, 0.7529412f, 0.7529412f, 1};
const Color kGold{1, 0.8431373f, 0, 1};

TEST(CardAnalyzer, KnowsEveryMonster) {
    struct Card {
        const char* id;
        const char* rarity;
        int32_t damage;
    };
    const std::vector<Card> all = {
        {"alien", "bronze", 30},    {"banshee", "bronze", 50},  {"cobra", "bronze", 50},
        {"drago", "bronze", 50},    {"jeerachi", "bronze", 30}, {"wendigo", "bronze", 50},
        {"jawshark", "silver", 70}, {"nun", "silver", 60},      {"scp196", "silver", 70},
        {"tarantul", "silver", 50}, {"zubear", "silver", 60},   {"mum", "gold", 0},
        {"penywise", "gold", 100},  {"sarancha", "gold", 70},   {"sirenhead", "gold", 0},
        {"slenderman", "gold", 0},  {"titan", "gold", 80},      {"trex", "gold", 80},
    };
    // The loop checks only the rows listed, so a row dropped by mistake would otherwise go
    // unnoticed.
    ASSERT_EQ(all.size(), 18u);
    for (const Card& c : all) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CardAnalyzer::GetColorName(c.id), std::optional<std::string>(c.rarity));
        // Three gold ids have damage 0, the same as an unknown id; only the rarity tells them
        // apart.
        EXPECT_EQ(CardAnalyzer::FindDamage(c.id), c.damage);
        const std::string rarity = c.rarity;
        EXPECT_EQ(CardAnalyzer::GetColor(c.id), rarity == "bronze"   ? kBronze
                                                : rarity == "silver" ? kSilver
                                                                     : kGold);
    }
    EXPECT_EQ(CardAnalyzer::GetColor("cobra").to32(), (Color32{205, 127, 50, 255}));
    EXPECT_EQ(CardAnalyzer::GetColor("nun").to32(), (Color32{192, 192, 192, 255}));
    EXPECT_EQ(CardAnalyzer::GetColor("titan").to32(), (Color32{255, 215, 0, 255}));
}

TEST(CardAnalyzer, IdsOutsideTheTableHaveNoRarityAndNoDamage) {
    // Near misses: matching is exact in case, spacing and spelling, and the table's own id is
    // "penywise".
    const std::vector<std::optional<std::string_view>> misses = {
        std::nullopt, "", "Alien", "PENYWISE", "alien(Clone)", "banshee ", "pennywise", "spider", "bronze"};
    for (auto id : misses) {
        SCOPED_TRACE(id ? std::string(*id) : "absent");
        EXPECT_EQ(CardAnalyzer::GetColorName(id), std::nullopt);
        EXPECT_EQ(CardAnalyzer::GetColor(id), kGold);
        EXPECT_EQ(CardAnalyzer::FindDamage(id), 0);
    }
}

}  // namespace
}  // namespace dl
