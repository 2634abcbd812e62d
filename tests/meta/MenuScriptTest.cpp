/*
 * Plays the menu's operations through real taps in two small scenes that lead to each other. The
 * fixture registers both scenes, and building either one points its menu, loading and coinCount
 * members at the new objects; tests load a scene, tap a control and compare play count, preference
 * saves, sounds and active scene with values noted beforehand. A scene must be loaded before the
 * store, the menu or a control is used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes/SaveStore.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "meta/SaveLoad.h"
#include "tests/support/SceneHarness.h"

namespace dl {
namespace {

constexpr int kFrames = 60;
constexpr int kLoadingFrames = 54;  // 0.9 s at 60 frames per second

// Both scenes as the game builds them: the save store first, then a menu with its loading screen,
// its balance text and the controls bound to its operations.
class Game : public testing::SceneHarness {
public:
    static constexpr int kScreenW = 1080, kScreenH = 1920;
    // Away from the origin, so that a sound played at the menu can be told from one at a default
    // position.
    static constexpr Vector3 kMenuAt{1, 2, 3};

    AudioClip start{"start", 1}, navigate{"navigate", 1}, pack{"pack", 1}, page{"page", 1};
    // These plain pointers hold only until the next scene is built, which sets them anew; do not
    // keep copies across a load.
    MenuScript* menu = nullptr;
    GameObject* loading = nullptr;
    UIText* coinCount = nullptr;
    Ref<GameObject> marker;  // an object of the scene, gone once the scene is replaced

    Game() : SceneHarness(kScreenW, kScreenH) {
        world.RegisterScene(0, "Menu", [this](World& w) {
            Build(w, "MenuMarker");
            // The click captures the fixture, not the menu, so it looks up the current menu when
            // it runs.
            Control(w, "Play", {0, 300}, [this] { menu->StartGame(); });
            Control(w, "Quit", {0, -300}, [this] { menu->ExitGame(); });
        });
        world.RegisterScene(1, "Game", [this](World& w) {
            Build(w, "GameMarker");
            Control(w, "Back", {0, 300}, [this] { menu->MainMenu(); });
            Control(w, "Restart", {0, -300}, [this] { MenuScript::RestartGame(world); });
        });
    }

    void Load(int index) {
        world.LoadScene(index);
        world.Step();  // the menu starts
    }
    // A tap on a control, pressed and released within one frame.
    void Tap(const char* control) {
        // Where answers in reference space, while the pointer works in window pixels.
        Vector2 at = world.ui().ToPixels(Where(control), kScreenW, kScreenH);
        SceneHarness::Tap(at.x, at.y);
    }

    // Dereferenced unchecked: a scene, and with it the save store, must have been built first.
    SaveLoad& store() { return *SaveLoad::Instance; }
    int played() { return prefs.GetInt("played"); }

private:
    void Build(World& w, const char* markerName) {
        content::AddSaveStore(w);
        marker = &w.CreateObject(markerName);
        loading = &w.CreateObject("Loading");
        loading->SetActive(false);
        coinCount = w.CreateObject("CoinCount").AddComponent<UIText>("");
        GameObject& m = w.CreateObject("Menu");
        m.transform().SetPosition(kMenuAt);
        menu = m.AddComponent<MenuScript>();
        // The links are set once the component exists, and so before the Step in Load that starts
        // it.
        menu->loading = loading;
        menu->coinCount = coinCount;
        // The order matters, as the loading cases name clips by index: 0 is start, 1 is navigate.
        menu->clips = {&start, &navigate, &pack, &page};
    }

    void Control(World& w, const char* name, Vector2 offset, std::function<void()> click) {
        GameObject& g = w.CreateObject(name);
        // Each control is 150 high and stands 300 above or below the centre, so the two of a scene
        // cannot overlap.
        g.AddComponent<UIRect>(Vector2{0.5f, 0.5f}, offset, Vector2{400, 150});
        g.AddComponent<UIImage>(Color::white());
        g.AddComponent<UIButton>(std::move(click));
    }

    Vector2 Where(const char* control) {
        GameObject* g = world.Find(control);
        // A missing control is reported here, and the function then returns the origin, since an
        // ASSERT could not be used with a return value.
        EXPECT_NE(g, nullptr) << control;
        if (!g) return {};
        UIRectF r = world.ui().RectOf(*g->GetComponent<UIRect>());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

TEST(MenuStart, ListensToSavesSetsTheFrameRateAndShowsTheBalance) {
    Game g;
    // Starts from another rate, so that the 60 below can only come from the menu.
    g.world.application().targetFrameRate = 30;
    g.Load(0);
    EXPECT_EQ(g.world.application().targetFrameRate, 60);
    EXPECT_EQ(g.coinCount->text, "0");

    SaveLoad::GameData& record = *g.store().gamedata;
    // The record holds the balance multiplied by random, and the text shows it divided again: 37 *
    // random reads as 37.
    record.coins = 37 * record.random;
    g.store().Save();
    EXPECT_EQ(g.coinCount->text, "37");

    record.random = 0;  // a hand-edited save: no usable multiplier
    g.store().Save();
    EXPECT_EQ(g.coinCount->text, "0");
}

// The two controls that leave a scene through the loading screen.
TEST(MenuLoading, ShowsTheLoadingScreenFor0Point9SecondsThenLoadsInTheBackground) {
    struct Case {
        int from;
        const char* control;
        int to;
        int playedAdded;
        int clip;
    };
    // Play counts a run and uses clip 0; Back adds nothing to the count and uses clip 1.
    const Case cases[] = {{0, "Play", 1, 1, 0}, {1, "Back", 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Game g;
        g.Load(c.from);
        // Noted after the load, so that whatever starting the scene saves or plays is left out of
        // the differences.
        const int played = g.played();
        const int saves = g.prefs.saves();
        const size_t sounds = g.world.audio().count();

        g.Tap(c.control);
        const long long tapped = g.world.time().frameCount;
        EXPECT_EQ(g.played(), played + c.playedAdded);
        // One write for each run counted: one more save for Play, none for Back.
        EXPECT_EQ(g.prefs.saves(), saves + c.playedAdded) << "the count is written through at once";
        ASSERT_EQ(g.world.audio().count(), sounds + 1);
        const OneShot& sound = g.world.audio().recent(0);
        EXPECT_EQ(sound.clip, g.menu->clips[static_cast<size_t>(c.clip)]);
        EXPECT_EQ(sound.position, Game::kMenuAt);
        EXPECT_FLOAT_EQ(sound.volume, 0.75f);
        EXPECT_TRUE(g.loading->activeSelf());

        // The wait, and the frame in which the background load begins: the old scene is still up.
        g.Step(kLoadingFrames);
        EXPECT_EQ(g.world.activeSceneIndex(), c.from);
        EXPECT_TRUE(g.marker);
        EXPECT_TRUE(g.loading->activeSelf());

        // Gives up 120 frames after the tap, so a load that never finishes fails the check below
        // instead of looping for ever.
        while (g.world.activeSceneIndex() == c.from && g.world.time().frameCount < tapped + 2 * kFrames)
            g.Step();
        EXPECT_EQ(g.world.activeSceneIndex(), c.to);
        EXPECT_GT(g.world.time().frameCount, tapped + kLoadingFrames);
        EXPECT_EQ(g.played(), played + c.playedAdded);
    }
}

TEST(MenuRestart, CountsTheRunAndReloadsTheSceneAtTheEndOfTheFrame) {
    Game g;
    g.Load(0);
    g.Tap("Play");  // a fresh install: the first run
    // 120 frames cover the 54 of the loading screen and leave 66 for the background load.
    g.Step(2 * kFrames);
    ASSERT_EQ(g.world.activeSceneName(), "Game");
    EXPECT_EQ(g.played(), 1);

    // A copy is needed: rebuilding the scene points g.marker at the new object, and only this one
    // still follows the old.
    Ref<GameObject> before = g.marker;
    const int saves = g.prefs.saves();
    const size_t sounds = g.world.audio().count();
    g.Tap("Restart");
    EXPECT_EQ(g.played(), 2);
    EXPECT_EQ(g.prefs.saves(), saves) << "a restart does not write through";
    EXPECT_EQ(g.world.audio().count(), sounds);
    EXPECT_FALSE(before) << "the scene was built again within the frame";
    EXPECT_TRUE(g.marker);
    EXPECT_EQ(g.world.activeSceneName(), "Game");
}

TEST(MenuRestart, NeedsNoMenu) {
    testing::SceneHarness scene;
    World& world = scene.world;
    scene.LoadScene([](World& w) { w.CreateObject("Marker"); });
    scene.prefs.SetInt("played", 6);
    Ref<GameObject> before = world.Find("Marker");
    // Called between frames in a scene without a MenuScript: the function needs only the world,
    // and the reload is complete when it returns.
    MenuScript::RestartGame(world);
    EXPECT_EQ(scene.prefs.GetInt("played"), 7);
    EXPECT_FALSE(before);
    EXPECT_NE(world.Find("Marker"), nullptr);
}

TEST(MenuSaving, PauseResumeAndQuitEachSaveTheRecordAndThePreferences) {
    struct Case {
        const char* what;
        std::function<void(Game&)> act;
    };
    const Case cases[] = {
        {"pause", [](Game& g) { g.world.SetApplicationPause(true); }},
        {"resume", [](Game& g) { g.world.SetApplicationPause(false); }},
        {"quit", [](Game& g) { g.world.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        g.Load(0);
        SaveLoad::GameData& record = *g.store().gamedata;
        // A multiple of random, like a real balance, and different from the 0 a new game shows.
        const int32_t unsaved = 12 * record.random;
        record.coins = unsaved;  // changed in memory only
        const int saves = g.prefs.saves();

        c.act(g);
        EXPECT_GT(g.prefs.saves(), saves);
        // Wiping the value in memory means that Load can bring it back only from storage. It is
        // read through gamedata again, not through record, so the check does not rely on Load
        // keeping the same object.
        g.store().gamedata->coins = 0;
        g.store().Load();
        EXPECT_EQ(g.store().gamedata->coins, unsaved) << "the record was stored";
    }
}

TEST(MenuSaving, PausingAndResumingSavesTwice) {
    Game g;
    g.Load(0);
    int heard = 0;
    // Counts the change notices: one for the pause and one for the resume, so neither may skip its
    // save or save twice.
    g.store().OnChanged->AddListener(*g.menu, [&heard] { ++heard; });
    g.world.SetApplicationPause(true);
    g.world.SetApplicationPause(false);
    EXPECT_EQ(heard, 2);
}

TEST(MenuExit, AsksThePlatformToQuit) {
    Game g;
    g.Load(0);
    // Checked before the tap, so the flag seen afterwards must come from it. Quitting is only a
    // request here, and the test process runs on.
    EXPECT_FALSE(g.world.application().quitRequested);
    g.Tap("Quit");
    EXPECT_TRUE(g.world.application().quitRequested);
}

}  // namespace
}  // namespace dl
