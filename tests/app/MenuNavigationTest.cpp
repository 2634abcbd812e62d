// The menu by keys and by pad, through the real menu scene: the focus moves between the buttons a
// pointer could press, presses them as a tap would, opens and closes the help page, and quits.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/MenuScene.h"
#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/UI.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

// How a player moves and presses: a set of keys, or the pad with its stick for moving.
struct Controls {
    const char* name;
    Key up, down, press, back;
    bool stick = false;
};
const Controls kControls[] = {
    {"arrows", Key::Up, Key::Down, Key::Enter, Key::Escape},
    {"wasd", Key::W, Key::S, Key::Space, Key::Escape},
    {"d-pad", Key::PadUp, Key::PadDown, Key::PadA, Key::PadB},
    {"stick", Key::PadUp, Key::PadDown, Key::PadA, Key::PadB, true},
};

class MenuKeys : public testing::SceneHarness {
public:
    MenuKeys() {
        LoadScene(content::BuildMenuScene, content::kMenuScene, "Menu");
        Step(2);
    }

    UIFocus& focus() { return *world.Find("Canvas")->GetComponent<UIFocus>(); }
    std::string Focused() {
        UIButton* b = focus().focused();
        return b ? b->gameObject().name : "(none)";
    }
    bool Shown(const char* name) { return world.Find(name) != nullptr; }

    // A key down and up, and the frame in which a press it made lets go.
    void Key(dl::Key k) {
        PressKey(k);
        Step();
    }
    void Move(const Controls& c, bool up) {
        if (!c.stick) return Key(up ? c.up : c.down);
        world.inputSource().PadStick(0.1f, up ? 0.9f : -0.9f);
        Step();
        world.inputSource().PadStick(0, 0);
        Step(2);
    }
};

TEST(MenuNavigation, EveryControlSetWalksTheMenuOpensHelpAndQuits) {
    for (const Controls& c : kControls) {
        SCOPED_TRACE(c.name);
        MenuKeys m;
        EXPECT_FALSE(m.focus().shown());
        // The first move only shows where the focus is: on Start.
        m.Move(c, false);
        EXPECT_TRUE(m.focus().shown());
        EXPECT_EQ(m.Focused(), "Start");
        m.Move(c, false);
        EXPECT_EQ(m.Focused(), "Shop");
        m.Move(c, false);
        EXPECT_EQ(m.Focused(), "Help");

        m.Key(c.press);
        ASSERT_TRUE(m.Shown("HelpPage"));
        m.Step();
        EXPECT_EQ(m.Focused(), "HelpClose");
        // The menu's buttons lie under the page: moving stays on the page.
        m.Move(c, true);
        EXPECT_EQ(m.Focused(), "HelpClose");
        m.Key(c.back);
        EXPECT_FALSE(m.Shown("HelpPage"));
        m.Step();
        EXPECT_EQ(m.Focused(), "Help");

        m.Move(c, false);
        EXPECT_EQ(m.Focused(), "Settings");
        m.Move(c, false);
        EXPECT_EQ(m.Focused(), "Quit");
        m.Move(c, false);  // past the last, round to the first
        EXPECT_EQ(m.Focused(), "Start");
        m.Move(c, true);
        EXPECT_EQ(m.Focused(), "Quit");
        EXPECT_FALSE(m.world.application().quitRequested);
        m.Key(c.press);
        EXPECT_TRUE(m.world.application().quitRequested);
    }
}

// The pages' titles sit where the coin balance is: it steps aside while either page is open, and
// comes back when the page is closed by its button or by the back key.
TEST(MenuNavigation, TheBalanceStepsAsideWhileAPageIsOpen) {
    MenuKeys m;
    ASSERT_TRUE(m.Shown("Balance"));
    for (int i = 0; i < 3; ++i) m.Key(Key::Down);
    m.Key(Key::Enter);
    ASSERT_TRUE(m.Shown("HelpPage"));
    EXPECT_FALSE(m.Shown("Balance"));
    EXPECT_FALSE(m.Shown("BalanceIcon"));
    m.Key(Key::Escape);
    EXPECT_TRUE(m.Shown("Balance"));
    EXPECT_TRUE(m.Shown("BalanceIcon"));

    m.Step();
    m.Key(Key::Down);  // from Help to Settings
    m.Key(Key::Enter);
    ASSERT_TRUE(m.Shown("SettingsPage"));
    EXPECT_FALSE(m.Shown("Balance"));
    m.Step();
    m.Key(Key::Enter);  // the page opens on its Back button
    EXPECT_FALSE(m.Shown("SettingsPage"));
    EXPECT_TRUE(m.Shown("Balance"));
}

TEST(MenuNavigation, TheFrameRingsTheFocusedButtonAndThePointerTakesItAway) {
    MenuKeys m;
    for (int i = 0; i < 3; ++i) m.Key(Key::Down);  // shown on Start, then Shop, then Help
    const UISystem& ui = m.world.ui();
    const UIRectF button = ui.RectOf(*m.world.Find("Help")->GetComponent<UIRect>());
    const UIRectF frame = ui.RectOf(*m.focus().frame()->GetComponent<UIRect>());
    EXPECT_LT(frame.x, button.x);
    EXPECT_LT(frame.y, button.y);
    EXPECT_GT(frame.x + frame.w, button.x + button.w);
    EXPECT_GT(frame.y + frame.h, button.y + button.h);
    // It never takes a tap meant for the button it rings.
    EXPECT_EQ(ui.ButtonAt({frame.x + 2, frame.y + frame.h / 2}), nullptr);

    // A tap of the player's hides it, and the tap itself opens the page.
    const Vector2 at = ui.ToPixels({button.x + button.w / 2, button.y + button.h / 2}, 1080, 1920);
    m.Tap(at.x, at.y);
    EXPECT_FALSE(m.focus().shown());
    EXPECT_TRUE(m.Shown("HelpPage"));
    // Escape closes the page also while the focus is not drawn.
    m.Key(Key::Escape);
    EXPECT_FALSE(m.Shown("HelpPage"));
}

TEST(MenuNavigation, EnterStartsARunAndTheLoadingScreenTakesTheKeys) {
    MenuKeys m;
    m.Key(Key::Enter);
    EXPECT_EQ(m.prefs.GetInt("played"), 1);
    ASSERT_TRUE(m.Shown("Loading"));
    // Nothing to focus under the loading screen: no frame, and another Enter counts no second run.
    m.Key(Key::Enter);
    EXPECT_FALSE(m.focus().shown());
    EXPECT_EQ(m.prefs.GetInt("played"), 1);
}

TEST(MenuNavigation, AHeadlessScriptPressesThePad) {
    testing::GameHarness g(3);
    g.Run("key pad-down\nkey pad-down\nkey pad-down\nkey pad-a\ndump\nkey pad-b\ndump\n");
    const std::string dumps = g.out.str();
    const size_t second = dumps.find('\n');
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(dumps.substr(0, second).find("\"HelpClose\""), std::string::npos);
    EXPECT_EQ(dumps.substr(second).find("\"HelpPage\""), std::string::npos);
    EXPECT_NE(dumps.substr(second).find("\"FocusFrame\""), std::string::npos);
}

}  // namespace
}  // namespace dl
