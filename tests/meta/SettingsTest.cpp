// The rules behind the settings page: the volume steps and their gains, and how each switch reads
// what is kept under its key and what a flip keeps.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/AudioSystem.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"
#include "meta/Settings.h"

namespace dl {
namespace {

// An empty value leaves the key unwritten, so a test can tell a setting never kept from a kept 0.
MemoryPreferences KeptAs(const char* key, std::optional<int> value) {
    MemoryPreferences prefs;
    if (value) prefs.SetInt(key, *value);
    return prefs;
}

std::string Shown(std::optional<int> v) {
    return v ? std::to_string(*v) : "missing";
}

// Both reading and changing hold the step within 0 to 10, and a change counts from the step as
// read, not from the raw number: a kept 11 reads as 10, so -3 keeps 7 and not 8, and a kept -4
// reads as 0, so +1 keeps 1.
TEST(VolumeSteps, AKeptStepIsTakenToTheNearestEndAndAChangeStopsThere) {
    struct Case {
        std::optional<int> kept;
        int step;           // as read back
        int by, afterward;  // a change and what it keeps
    };
    // A missing key counts as the full 10. The rows {0, -1} and {10, +1} leave the step as it was,
    // yet the loop still expects a save from them.
    const Case cases[] = {
        {std::nullopt, 10, -1, 9}, {0, 0, -1, 0},   {7, 7, 2, 9},  {10, 10, 1, 10},
        {11, 10, -3, 7},           {99, 10, 5, 10}, {-4, 0, 1, 1}, {3, 3, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Shown(c.kept) + " by " + std::to_string(c.by));
        MemoryPreferences prefs = KeptAs(keys::kMusicVolume, c.kept);
        EXPECT_EQ(settings::VolumeStep(prefs, keys::kMusicVolume), c.step);
        // Counted after the preferences are set up and read, so the difference below belongs to
        // ChangeVolume alone.
        const int saves = prefs.saves();
        settings::ChangeVolume(prefs, keys::kMusicVolume, c.by);
        // The fallback of -100 lies outside the steps, so a key that was never written cannot pass
        // for a kept result.
        EXPECT_EQ(prefs.GetInt(keys::kMusicVolume, -100), c.afterward);
        EXPECT_EQ(prefs.saves(), saves + 1) << "written through";
        EXPECT_FALSE(prefs.HasKey(keys::kEffectsVolume)) << "the other volume is left alone";
    }
}

TEST(VolumeSteps, EachStepsGainIsItsSquareAndStepsOutOfRangeGetTheNearestEnds) {
    // The gain is (step / 10) squared, so step 3 gives 0.09. Both ends count, hence one entry more
    // than kVolumeSteps; if that constant grows, the new entries are zero-filled and the loop
    // fails until they are given.
    const float gains[settings::kVolumeSteps + 1] = {0,     0.01f, 0.04f, 0.09f, 0.16f, 0.25f,
                                                     0.36f, 0.49f, 0.64f, 0.81f, 1};
    for (int step = 0; step <= settings::kVolumeSteps; ++step)
        EXPECT_FLOAT_EQ(settings::VolumeGain(step), gains[step]) << "step " << step;
    EXPECT_EQ(settings::VolumeGain(-1), 0.0f);
    EXPECT_EQ(settings::VolumeGain(settings::kVolumeSteps + 5), 1.0f);
}

TEST(VolumeSteps, TheMixTakesBothGainsAndTheMuteFromWhatIsKept) {
    MemoryPreferences prefs;
    prefs.SetInt(keys::kMusicVolume, 5);
    prefs.SetInt(keys::kSoundMuted, 2);
    AudioMix mix;
    settings::ApplySound(prefs, mix);
    EXPECT_FLOAT_EQ(mix.music, 0.25f);
    EXPECT_FLOAT_EQ(mix.effects, 1) << "a missing key is full volume";
    EXPECT_TRUE(mix.mute);
    // The same mix is used again, so ApplySound has to clear a mute set earlier as well as set
    // one.
    prefs.SetInt(keys::kSoundMuted, 0);
    settings::ApplySound(prefs, mix);
    EXPECT_FALSE(mix.mute);
}

// The window tones the effects down only for a kept 1; the other switches count anything but 0.
TEST(SwitchRules, EachReadsWhatIsKeptAsItsReaderDoesAndAFlipKeepsTheOtherState) {
    struct Kind {
        const char* what;
        settings::Switch s;
        const char* key;
        // Picks which of the two expected readings in Kept applies to this switch.
        bool onlyOne;
    };
    const Kind kinds[] = {
        {"mute", settings::kMute, keys::kSoundMuted, false},
        {"full screen", settings::kFullScreen, keys::kFullScreen, false},
        {"calm effects", settings::kReducedEffects, keys::kReducedEffects, true},
        {"colour names", settings::kColourAssist, keys::kColourAssist, false},
    };
    struct Kept {
        std::optional<int> value;
        bool onAnyButZero, onOnlyOne;
    };
    // The values 2 and -1 tell the two rules apart: mute reads them as on, calm effects as off.
    const Kept keptValues[] = {
        {std::nullopt, false, false}, {0, false, false}, {1, true, true}, {2, true, false}, {-1, true, false},
    };
    for (const Kind& k : kinds) {
        // The rest of the loop body writes and reads through k.key while the switch uses its own
        // key, so a mismatch ends the test here.
        ASSERT_STREQ(k.s.key, k.key) << k.what;
        for (const Kept& kept : keptValues) {
            SCOPED_TRACE(std::string(k.what) + ", kept " + Shown(kept.value));
            const bool on = k.onlyOne ? kept.onOnlyOne : kept.onAnyButZero;
            MemoryPreferences prefs = KeptAs(k.key, kept.value);
            EXPECT_EQ(settings::IsOn(prefs, k.s), on);
            const int saves = prefs.saves();
            // Flip returns the new state and works from the state as read: a kept 2 becomes 0 for
            // mute, but 1 for calm effects, which read it as off.
            EXPECT_EQ(settings::Flip(prefs, k.s), !on);
            EXPECT_EQ(prefs.GetInt(k.key, -100), on ? 0 : 1);
            EXPECT_EQ(prefs.saves(), saves + 1) << "written through";
        }
        MemoryPreferences prefs;
        settings::Keep(prefs, k.s, true);
        EXPECT_EQ(prefs.GetInt(k.key), 1) << k.what;
        settings::Keep(prefs, k.s, false);
        // Turning a switch off writes a 0 and does not remove the key, or the fallback of -100
        // would come back.
        EXPECT_EQ(prefs.GetInt(k.key, -100), 0) << k.what;
    }
}

}  // namespace
}  // namespace dl
