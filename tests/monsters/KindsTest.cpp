// The one table of kinds, as the catalogue, the card pictures, the list of clips and the templates
// read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "corridor/FadeBody.h"
#include "monsters/AllClips.h"
#include "monsters/CardAnalyzer.h"
#include "monsters/Cards.h"
#include "monsters/Kinds.h"
#include "monsters/Monster.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

TEST(Kinds, EighteenDistinctKindsInPackOrderEachFoundByItsId) {
    const auto kinds = MonsterKinds();
    ASSERT_EQ(kinds.size(), 18u);
    std::set<std::string_view> ids;
    int perRarity[3] = {};
    for (size_t i = 0; i < kinds.size(); ++i) {
        const MonsterKind& k = *kinds[i];
        SCOPED_TRACE(std::string(k.id));
        EXPECT_TRUE(ids.insert(k.id).second) << "listed twice";
        // Addresses are compared, so the lookup must hand back this very entry and not an equal
        // copy.
        EXPECT_EQ(FindMonsterKind(k.id), &k);
        if (i > 0) {
            // Neighbours of equal rarity are allowed, so the table runs in blocks of one rarity
            // that never step back down.
            EXPECT_LE(kinds[i - 1]->rarity, k.rarity) << "out of pack order";
        }
        ++perRarity[static_cast<int>(k.rarity)];
        // The shop's packs and carousel read the same order.
        EXPECT_EQ(CardPictures().at(i), k.id);
        EXPECT_EQ(CardAnalyzer::GetColorName(k.id), std::string(RarityName(k.rarity)));
        // The kind's clip and the one ByName finds must be the same object, so a clip hidden
        // behind another of the same name fails here.
        for (const clips::MadeClip* c : k.sounds) EXPECT_EQ(clips::ByName(c->name), c) << c->name;
    }
    // 6 + 5 + 7 make the 18 above; a new kind or a changed rarity has to be counted here too.
    EXPECT_EQ(perRarity[0], 6);
    EXPECT_EQ(perRarity[1], 5);
    EXPECT_EQ(perRarity[2], 7);
    // Ids match whole and by case. A copy's name carries the clone suffix, which has to come off
    // before a lookup.
    EXPECT_EQ(FindMonsterKind("Cobra"), nullptr);
    EXPECT_EQ(FindMonsterKind("cobra(Clone)"), nullptr);

    // The templates keep to id order, which the pools and the spawner's draws follow.
    const auto sorted = MonsterIds();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(std::set<std::string_view>(sorted.begin(), sorted.end()), ids);
}

TEST(Kinds, EveryKindsTemplateBuildsUnderItsId) {
    MonsterScene s;
    const auto templates = MonsterTemplates();
    const auto ids = MonsterIds();
    // One index walks both lists, so a difference in length must end the test before the loop
    // reads past the shorter one.
    ASSERT_EQ(templates.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(std::string(ids[i]));
        EXPECT_EQ(templates[i]->name, ids[i]);
        EXPECT_EQ(MonsterTemplate(ids[i]), templates[i]);
        GameObject& m = *s.world.Instantiate(*templates[i], {5, 0, s.runner->camPos.z + 10}, {});
        EXPECT_EQ(m.name, std::string(ids[i]) + kCloneSuffix);
        EXPECT_NE(m.GetComponent<Monster>(), nullptr) << "no behaviour";
        const auto* body = m.GetComponent<FadeBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->reach, 0) << "built but not sealed";
        s.world.Destroy(m);
    }
    s.Step();
}

}  // namespace
}  // namespace dl::testing
