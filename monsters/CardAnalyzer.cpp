#include "monsters/CardAnalyzer.h"

#include <array>

namespace dl {

namespace {

struct Card {
    std::string_view id;
    std::string_view rarity;
    int32_t damage;
};

// Monsters without a damage entry ("mum", "sirenhead", "slenderman") scare rather than hurt.
constexpr std::array<Card, 18> kCards{{
    {"alien", "bronze", 30},
    {"banshee", "bronze", 50},
    {"cobra", "bronze", 50},
    {"drago", "bronze", 50},
    {"jeerachi", "bronze", 30},
    {"wendigo", "bronze", 50},
    {"jawshark", "silver", 70},
    {"nun", "silver", 60},
    {"scp196", "silver", 70},
    {"tarantul", "silver", 50},
    {"zubear", "silver", 60},
    {"mum", "gold", 0},
    {"penywise", "gold", 100},
    {"sarancha", "gold", 70},
    {"sirenhead", "gold", 0},
    {"slenderman", "gold", 0},
    {"titan", "gold", 80},
    {"trex", "gold", 80},
}};

const Card* Find(std::optional<std::string_view> id) {
    if (!id) return nullptr;
    for (const Card& c : kCards)
        if (c.id == *id) return &c;
    return nullptr;
}

}  // namespace

std::optional<std::string> CardAnalyzer::GetColorName(std::optional<std::string_view> id) {
    if (const Card* c = Find(id)) return std::string(c->rarity);
    return std::nullopt;
}

Color CardAnalyzer::GetColor(std::optional<std::string_view> id) {
    const Card* c = Find(id);
    std::string_view rarity = c ? c->rarity : std::string_view{};
    if (rarity == "bronze") return {0.8039216f, 0.4980392f, 0.1960784f, 1};
    if (rarity == "silver") return {0.7529412f, 0.7529412f, 0.7529412f, 1};
    return {1, 0.8431373f, 0, 1};
}

int32_t CardAnalyzer::FindDamage(std::optional<std::string_view> name) {
    const Card* c = Find(name);
    return c ? c->damage : 0;
}

std::vector<std::string> CardAnalyzer::Ids() {
    std::vector<std::string> ids;
    for (const Card& c : kCards) ids.emplace_back(c.id);
    return ids;
}

}  // namespace dl
