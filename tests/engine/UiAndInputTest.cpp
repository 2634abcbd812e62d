/*
 * Turns pointer and key events into clicks and per-frame input state, and checks both. The fixture
 * puts one button in a centred panel under a stretched canvas; its tests feed events to the
 * world's input source and call Step, because a click is counted only in the frame that handles
 * the release. The last test uses a bare Input, with Sample as the frame boundary.
 */
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/UI.h"
#include "engine/World.h"

namespace dl {
namespace {

struct UiTest : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    int clicks = 0;
    GameObject* panel = nullptr;
    void SetUp() override {
        // Half the 1080 x 1920 reference space each way, so the 200 x 100 button covers 100 x 50
        // pixels around (270, 480).
        world.inputSource().SetScreen(540, 960);
        auto& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<UIRect>()->stretch = true;
        panel = &canvas.AddChild("panel");
        panel->AddComponent<UIRect>(Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{600, 400});
        auto& button = panel->AddChild("button");
        button.AddComponent<UIRect>(Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{200, 100});
        button.AddComponent<UIImage>(Color{1, 0, 0, 1});
        button.AddComponent<UIButton>([this] { ++clicks; });
    }
    void Tap(float x, float y) {
        world.inputSource().PointerDown(x, y);
        world.Step();
        world.inputSource().PointerUp(x, y);
        world.Step();
    }
};

TEST_F(UiTest, TapOnAButtonClicksItOnceOnRelease) {
    world.inputSource().PointerDown(270, 480);  // window centre, 540 x 960
    world.Step();
    EXPECT_EQ(clicks, 0);
    world.inputSource().PointerUp(270, 480);
    world.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, MissesHiddenPanelsAndReleasesElsewhere) {
    Tap(10, 10);
    // Only the parent is switched off; the button under it must go deaf as well.
    panel->SetActive(false);
    Tap(270, 480);
    panel->SetActive(true);
    // The press lands on the button but the release does not, which must not count as a click.
    world.inputSource().PointerDown(270, 480);
    world.Step();
    world.inputSource().PointerMove(10, 10);
    world.inputSource().PointerUp(10, 10);
    world.Step();
    EXPECT_EQ(clicks, 0);
}

// Presses look only at what had a rectangle when last gathered; objects and parts that come or
// go between presses must still be seen.
TEST_F(UiTest, ButtonsMadeOrDestroyedBetweenPressesAreSeen) {
    Tap(270, 480);
    ASSERT_EQ(clicks, 1);
    int later = 0;
    auto& cover = panel->AddChild("cover");
    cover.AddComponent<UIRect>(Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{200, 100});
    Tap(270, 480);  // a bare rectangle catches nothing
    EXPECT_EQ(clicks, 2);
    cover.AddComponent<UIButton>([&later] { ++later; });
    Tap(270, 480);  // drawn last, on top
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(later, 1);
    world.Destroy(cover);
    world.Step();
    Tap(270, 480);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(later, 1);
}

TEST_F(UiTest, ReferenceSpaceIsLetterboxedIntoWideWindows) {
    auto& ui = world.ui();
    // The height decides the scale, 600 / 1920 = 0.3125, leaving equal bars at the sides; the
    // centre therefore still maps to the centre.
    Vector2 centre = ui.ToReference({500, 300}, 1000, 600);
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    // Reference y grows upwards and pixel y downwards, so the top edge, 1920, becomes 0.
    Vector2 px = ui.ToPixels({1080, 1920}, 1000, 600);
    EXPECT_NEAR(px.y, 0, 1e-3);
}

TEST(Input, PressAndReleaseInOneFrameAreBothSeen) {
    Input in;
    in.PointerDown(5, 6);
    in.PointerUp(7, 8);
    in.Sample();
    EXPECT_TRUE(in.GetMouseButtonDown());
    EXPECT_TRUE(in.GetMouseButtonUp());
    EXPECT_FALSE(in.GetMouseButton());
    EXPECT_EQ(in.mousePosition(), (Vector2{7, 8}));
    // Down and up last for one sample, while GetKey below stays true as long as the key is held.
    in.Sample();
    EXPECT_FALSE(in.GetMouseButtonDown());
    in.KeyDown(Key::Left);
    in.Sample();
    EXPECT_TRUE(in.GetKeyDown(Key::Left));
    in.Sample();
    EXPECT_FALSE(in.GetKeyDown(Key::Left));
    EXPECT_TRUE(in.GetKey(Key::Left));
}

}  // namespace
}  // namespace dl
