// A whole autoplayed level with every kind unlocked, listened to clip by clip: every kind is heard
// coming, the kinds that come within reach strike, and the coins the runner takes chime. The shark
// and the flashes leave at once from any lane but the runner's, unheard; what they sound like there
// is the scares' own test (tests/e2e/ScareSoundTest.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/Autopilot.h"
#include "engine/Audio.h"
#include "monsters/Kinds.h"
#include "run/SwipeController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

TEST(HeardLevel, EveryKindIsHeardComingAndTheCoinsTakenChime) {
    testing::GameHarness h(1);
    const auto ids = MonsterIds();
    h.Run("pref played 3\npref data " + testing::UnlockingRecord({ids.begin(), ids.end()}));
    // Each clip heard, by the frame it was first heard in: a playing source, or a one-shot.
    std::map<std::string, long long> heard;
    size_t shots = 0;
    h.driver.SetStepper([&](World& w) {
        w.Step();
        const long long frame = w.time().frameCount;
        for (const AudioSource* s : w.audio().sources())
            if (s->isPlaying() && !s->mute) heard.emplace(s->clip->name, frame);
        for (; shots < w.audio().count(); ++shots)
            if (const AudioClip* c = w.audio().recent(w.audio().count() - 1 - shots).clip)
                heard.emplace(c->name, frame);
    });
    h.driver.SetAutoplay(true);
    ASSERT_EQ(h.driver.PlayOut(60 * 60 * 15), Autopilot::Outcome::Ended);
    for (const auto& [name, frame] : heard) std::printf("heard %-18s from frame %lld\n", name.c_str(), frame);

    int strikes = 0;
    for (const MonsterKind* k : MonsterKinds()) {
        SCOPED_TRACE(std::string(k->id));
        ASSERT_FALSE(k->sounds.empty()) << "a kind with no voice";
        if (k->id == "jawshark" || k->id == "mum") continue;
        EXPECT_TRUE(heard.count(k->sounds[0]->name)) << "never heard coming";
        for (size_t i = 1; i < k->sounds.size(); ++i)
            strikes += static_cast<int>(heard.count(k->sounds[i]->name));
    }
    EXPECT_GE(strikes, 12) << "most kinds strike, reveal themselves or catch within a level";
    EXPECT_TRUE(heard.count("coin_pickup")) << "coins taken in silence";
    EXPECT_TRUE(heard.count("end_track"));
}

}  // namespace
}  // namespace dl
