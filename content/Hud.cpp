/*
 * Builds the run's HUD out of a small set of UI helpers that the help page and the colour switch
 * use too. The ui functions create objects with their rectangles and drawing components, and
 * BuildRunHud stacks them into readouts, menu panel, result frame, ending and loading cover. It
 * returns pointers to the pieces that change during play. Screens whose moment comes later are
 * built complete and then made inactive.
 */
#include "content/Hud.h"

#include "content/Palette.h"
#include "content/SoundSettings.h"
#include "content/ShopScreen.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "meta/SaveNotice.h"
#include "run/SwipeController.h"

namespace dl::content {

namespace ui {

GameObject& Canvas(World& world, std::string name) {
    GameObject& go = world.CreateObject(std::move(name));
    go.AddComponent<UIRect>()->stretch = true;
    return go;
}

// The placement that Image, Text and, through Image, Button build on; a change here moves all of
// them.
GameObject& Rect(GameObject& parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject& go = parent.AddChild(std::move(name));
    go.AddComponent<UIRect>(anchor, pos, size);
    return go;
}

GameObject& Cover(GameObject& parent, std::string name, Color c) {
    GameObject& go = parent.AddChild(std::move(name));
    go.AddComponent<UIRect>()->stretch = true;
    go.AddComponent<UIImage>(c);
    return go;
}

GameObject& Image(GameObject& parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size, Color c) {
    GameObject& go = Rect(parent, std::move(name), anchor, pos, size);
    go.AddComponent<UIImage>(c);
    return go;
}

UIText& Text(GameObject& parent, std::string name, std::string text, Vector2 anchor, Vector2 pos,
             Vector2 size, float fontSize, Color c) {
    GameObject& go = Rect(parent, std::move(name), anchor, pos, size);
    // Returns the component, not the object, so callers can keep it to change the words;
    // gameObject() leads back to the object, as the save notice below does.
    return *go.AddComponent<UIText>(std::move(text), fontSize, c);
}

GameObject& Button(GameObject& parent, std::string name, std::string label, Vector2 anchor, Vector2 pos,
                   Vector2 size, Color c, std::function<void()> onClick) {
    // The name is copied here, not moved, because the label's name is made from it below.
    GameObject& go = Image(parent, name, anchor, pos, size, c);
    go.AddComponent<UIButton>(std::move(onClick));
    GameObject& text = go.AddChild(name + "Label");
    text.AddComponent<UIRect>()->stretch = true;
    // The font follows the button's height: 150 high gives 67.5. ColourAssist fetches this label
    // as child 0, so it has to stay the first child.
    text.AddComponent<UIText>(std::move(label), size.y * 0.45f, palette::kUiText);
    return go;
}

}  // namespace ui

namespace {
// Anchors have y up, so pieces hung from the top use negative y offsets and those on the right
// edge negative x offsets.
constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
}  // namespace

RunHud BuildRunHud(World& world, SwipeController& runner, MenuScript& menu) {
    using namespace ui;
    namespace pal = palette;
    RunHud h;
    GameObject& hud = Canvas(world, "HUD");
    h.canvas = &hud;

    h.score = &Text(hud, "Score", "0", kTop, {0, -110}, {500, 130}, 110, pal::kUiText);
    Text(hud, "BestLabel", "best", kTopLeft, {150, -70}, {260, 50}, 36, pal::kUiText);
    h.bestScore = &Text(hud, "Best", "0", kTopLeft, {150, -125}, {260, 70}, 60, pal::kUiText);
    Image(hud, "CoinIcon", kTopRight, {-250, -110}, {64, 64}, pal::kCoin).GetComponent<UIImage>()->sprite =
        "coin";
    h.coins = &Text(hud, "Coins", "0", kTopRight, {-130, -110}, {170, 80}, 60, pal::kUiText);

    GameObject& health = Image(hud, "HealthPanel", kTop, {0, -225}, {560, 44}, pal::kUiHealthBack);
    h.healthPanel = &health;
    h.healthBar = Cover(health, "HealthBar", pal::kUiHealth).GetComponent<UIImage>();

    // The callbacks keep these raw pointers after this function returns, so the runner, the menu
    // and the world must outlive the buttons.
    SwipeController* r = &runner;
    MenuScript* m = &menu;
    World* w = &world;
    // Pause and Resume are two halves of one call: Stop(true) here, Stop(false) on Back.
    h.pause = &Button(hud, "Pause", "II", kTopRight, {-90, -240}, {120, 120}, pal::kUiButtonQuiet,
                      [r] { r->Stop(true); });

    // The first-run hint; it must not catch the press that starts the swipe it asks for.
    GameObject& tutorial = Image(hud, "Tutorial", kCentre, {0, -420}, {820, 220}, pal::kUiDim);
    tutorial.GetComponent<UIImage>()->raycastTarget = false;
    GameObject& hint = tutorial.AddChild("TutorialText");
    hint.AddComponent<UIRect>()->stretch = true;
    hint.AddComponent<UIText>("swipe left", 90, pal::kUiText);
    tutorial.SetActive(false);
    h.tutorial = &tutorial;

    // Paused and result screen. Resume and shop take the same place: one shows while paused, the
    // other on the result screen.
    GameObject& panel = Cover(hud, "MenuPanel", pal::kUiDim);
    h.menuPanel = &panel;
    h.back = &Button(panel, "Back", "Resume", kCentre, {0, 120}, {620, 150}, pal::kUiButton,
                     [r] { r->Stop(false); });
    h.shop =
        &Button(panel, "Shop", "Shop", kCentre, {0, 120}, {620, 150}, pal::kUiButton, [m] { m->Shop(true); });
    // Back starts active and Shop inactive, which is the paused layout; going to the result screen
    // means swapping the two, as they overlap.
    h.shop->SetActive(false);
    // RestartGame is called on the class and needs only the world, while the other menu actions go
    // through the menu object.
    h.restart = &Button(panel, "Restart", "Restart", kCentre, {0, -70}, {620, 150}, pal::kUiButton,
                        [w] { MenuScript::RestartGame(*w); });
    h.menu = &Button(panel, "Menu", "Menu", kCentre, {0, -260}, {620, 150}, pal::kUiButtonQuiet,
                     [m] { m->MainMenu(); });
    AddSoundSettings(panel, {0, -590});
    panel.SetActive(false);

    // The frame holds either the continue offer or one medal.
    GameObject& frame = Image(hud, "ResultFrame", kCentre, {0, 560}, {720, 420}, pal::kUiPanel);
    GameObject& offer =
        Button(frame, "Continue", "Continue", kCentre, {0, 0}, {560, 160}, pal::kUiButton, {});
    // Each medal opens the free pack of its own tier.
    GameObject& bronze = Button(frame, "Bronze", "bronze", kCentre, {0, 0}, {280, 280}, pal::kUiBronze,
                                [m] { m->OpenFreePack(1); });
    GameObject& silver = Button(frame, "Silver", "silver", kCentre, {0, 0}, {280, 280}, pal::kUiSilver,
                                [m] { m->OpenFreePack(2); });
    GameObject& gold =
        Button(frame, "Gold", "gold", kCentre, {0, 0}, {280, 280}, pal::kUiGold, [m] { m->OpenFreePack(3); });
    // The order matters to code that indexes the list: frame at 0, offer at 1, then each medal at
    // its tier + 1, so silver, tier 2, is at 3.
    h.contin = {&frame, &offer, &bronze, &silver, &gold};
    // Frame and contents are switched off one by one, so showing a medal takes activating both the
    // frame and that medal.
    for (GameObject* piece : h.contin) piece->SetActive(false);

    GameObject& ending = Cover(hud, "Ending", pal::kUiEnding);
    Text(ending, "EndingTitle", "You got out", kCentre, {0, 200}, {900, 200}, 110, pal::kUiEndingText);
    Button(ending, "EndingMenu", "Menu", kCentre, {0, -200}, {620, 150}, pal::kUiButton,
           [m] { m->MainMenu(); });
    ending.SetActive(false);
    h.ending = &ending;

    GameObject& loading = Cover(hud, "Loading", pal::kMenuBackground);
    Text(loading, "LoadingText", "Loading", kCentre, {0, 0}, {800, 160}, 80, pal::kUiText);
    loading.SetActive(false);
    h.loading = &loading;

    // Shown only while the player's progress is at risk.
    Text(hud, "SaveNotice", "", {0.5f, 0}, {0, 50}, {1000, 60}, 30, pal::kUiText)
        .gameObject()
        .AddComponent<SaveNotice>();
    // The result screen's shop, over the whole HUD but its top band.
    BuildShop(world, menu, runner.transform());
    return h;
}

}  // namespace dl::content
