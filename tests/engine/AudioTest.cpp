// What a mixer reads from the world: the sources that are enabled, each with its clip, state and place.
// This binary counts every allocation made through new.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "tests/support/CountAllocations.h"

namespace dl {
namespace {

struct AudioScene {
    MemoryPreferences prefs;
    World world{prefs};
    AudioClip drip{"drip", 2};

    AudioSource* Source(const char* name, bool active = true) {
        GameObject& g = world.CreateObject(name);
        g.SetActive(active);
        AudioSource* s = g.AddComponent<AudioSource>();
        s->clip = &drip;
        return s;
    }
    std::vector<AudioSource*> Listed() { return world.audio().sources(); }
};

TEST(AudioSystem, ListsExactlyTheEnabledSourcesWithWhatTheMixerReads) {
    AudioScene s;
    AudioSource* theme = s.Source("theme");
    theme->loop = true;
    theme->volume = 0.5f;
    theme->Play();
    AudioSource* asleep = s.Source("asleep", false);
    AudioSource* off = s.Source("off");
    off->SetEnabled(false);
    GameObject& parent = s.world.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = s.world.CreateObject("child", &parent.transform());
    AudioSource* nested = child.AddComponent<AudioSource>();
    ASSERT_EQ(s.Listed(), (std::vector<AudioSource*>{theme}));

    s.world.Step();
    const AudioSource& heard = *s.world.audio().sources().front();
    EXPECT_EQ(heard.clip, &s.drip);
    EXPECT_TRUE(heard.isPlaying());
    EXPECT_TRUE(heard.loop);
    EXPECT_FALSE(heard.mute);
    EXPECT_FLOAT_EQ(heard.volume, 0.5f);
    theme->transform().SetPosition({1, 2, 3});
    EXPECT_EQ(heard.transform().position(), (Vector3{1, 2, 3}));

    // Activation, enabling and a parent coming on list them; switching off and destruction do not.
    asleep->gameObject().SetActive(true);
    off->SetEnabled(true);
    parent.SetActive(true);
    EXPECT_EQ(s.Listed(), (std::vector<AudioSource*>{theme, asleep, off, nested}));
    theme->gameObject().SetActive(false);
    off->SetEnabled(false);
    s.world.Destroy(parent);
    EXPECT_EQ(s.Listed(),
              (std::vector<AudioSource*>{asleep, nested}));  // destruction waits for the frame's end
    s.world.Step();
    EXPECT_EQ(s.Listed(), (std::vector<AudioSource*>{asleep}));

    // One-shots keep their own ring.
    s.world.audio().PlayClipAtPoint(&s.drip, {0, 0, 5});
    EXPECT_EQ(s.world.audio().count(), 1u);
    EXPECT_EQ(s.Listed().size(), 1u);
}

// As a pool's copies are placed and put away.
TEST(AudioSystem, SourcesComingAndGoingInPlayAllocateNothing) {
    AudioScene s;
    std::vector<AudioSource*> pool;
    for (int i = 0; i < 24; ++i) pool.push_back(s.Source("monster", false));
    s.world.Step();
    long before = dl::testing::Allocations();
    for (bool on : {true, false})
        for (AudioSource* a : pool) {
            a->gameObject().SetActive(on);
            s.world.Step();
            if (on) {
                EXPECT_EQ(s.world.audio().sources().back(), a);
            }
        }
    EXPECT_EQ(dl::testing::Allocations() - before, 0);
    EXPECT_TRUE(s.world.audio().sources().empty());
}

}  // namespace
}  // namespace dl
