#include "content/ui/Hud.h"

#include <algorithm>

#include "art/Palette.h"
#include "content/ui/CoinBundles.h"
#include "content/ui/SettingsPage.h"
#include "content/ui/ShopParts.h"
#include "content/ui/ShopScreen.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "meta/SaveNotice.h"
#include "run/SwipeController.h"

namespace dl::content {

namespace {
constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};

// A label on a medal takes the dark ink: light text on gold cannot be read.
void InkLabel(GameObject& button, Color ink) {
    for (Transform* t : button.transform().children())
        if (auto* text = t->gameObject().GetComponent<UIText>()) text->color = ink;
}

// The balance at the top right: a coin and the count beside it, on a dark plate named prefix + "Plate".
UIText& CoinPlate(GameObject& parent, const std::string& prefix, const std::string& name) {
    using namespace ui;
    GameObject& plate =
        Image(parent, prefix + "Plate", kTopRight, {-170, -110}, {300, 100}, palette::kUiPlate);
    Image(plate, prefix + "Icon", kCentre, {-105, 0}, {64, 64}, palette::kCoin)
        .GetComponent<UIImage>()
        ->sprite = "coin";
    // Left-aligned from just past the icon: a longer balance grows away from it, and shrinks to fit.
    UIText& count = Text(plate, name, "0", kCentre, {37, 0}, {200, 80}, 60, palette::kUiText);
    count.align = TextAlign::Left;
    return count;
}

// The numbers of a run's end, stacked under `y`: the score, the best, and the "new best" badge.
ResultBoard::Texts EndNumbers(GameObject& parent, const char* prefix, float y, Color ink, Color faint) {
    using namespace ui;
    namespace pal = palette;
    ResultBoard::Texts t;
    const std::string p = prefix;
    GameObject& group = parent.AddChild(p + "Numbers");
    group.AddComponent<UIRect>()->stretch = true;
    group.SetActive(false);
    t.group = &group;
    t.score = &Text(group, p + "Score", "0", kCentre, {0, y}, {700, 150}, 130, ink);
    t.best = &Text(group, p + "Best", "best 0", kCentre, {0, y - 105}, {700, 70}, 56, faint);
    GameObject& badge = Image(group, p + "NewBest", kCentre, {0, y - 190}, {380, 80}, pal::kUiGold);
    Text(badge, p + "NewBestText", "new best", kCentre, {0, 0}, {360, 70}, 52, pal::kUiInk);
    badge.SetActive(false);
    t.newBest = &badge;
    return t;
}

}  // namespace

void HudDim::Start() {
    parts_.clear();
    // Every colour under the readouts, found once: the readouts keep their pieces for the run.
    std::vector<Transform*> open{&transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (auto* image = t->gameObject().GetComponent<UIImage>())
            parts_.push_back({&image->color, image->color.a});
        if (auto* text = t->gameObject().GetComponent<UIText>())
            parts_.push_back({&text->color, text->color.a});
        for (Transform* c : t->children()) open.push_back(c);
    }
}

void HudDim::Update() {
    bool fright = runner && runner->shake;
    for (const GameObject* c : catches) fright = fright || (c && c->activeInHierarchy());
    const float dt = world().time().unscaledDeltaTime;
    const float was = level_;
    level_ = fright ? std::max(kDimmed, level_ - dt * (1 - kDimmed) / kDimSeconds)
                    : std::min(1.0f, level_ + dt * (1 - kDimmed) / kBackSeconds);
    if (level_ == was) return;
    for (const Part& p : parts_) p.color->a = p.alpha * level_;
}

RunHud BuildRunHud(World& world, SwipeController& runner, MenuScript& menu) {
    using namespace ui;
    namespace pal = palette;
    RunHud h;
    GameObject& hud = Canvas(world, "HUD");
    h.canvas = &hud;

    // What shows while running, one group so the end screens can put it away at once. Each
    // readout sits on a dark plate: a lamp overhead must not wash it out.
    GameObject& readouts = hud.AddChild("Readouts");
    readouts.AddComponent<UIRect>()->stretch = true;
    h.readouts = &readouts;
    GameObject& scorePlate = Image(readouts, "ScorePlate", kTop, {0, -110}, {360, 140}, pal::kUiPlate);
    h.score = &Text(scorePlate, "Score", "0", kCentre, {0, 0}, {340, 130}, 110, pal::kUiText);
    GameObject& bestPlate = Image(readouts, "BestPlate", kTopLeft, {150, -100}, {260, 140}, pal::kUiPlate);
    Text(bestPlate, "BestLabel", "best", kCentre, {0, 32}, {240, 50}, 36, pal::kUiText);
    h.bestScore = &Text(bestPlate, "Best", "0", kCentre, {0, -25}, {240, 70}, 60, pal::kUiText);
    h.coins = &CoinPlate(readouts, "Coin", "Coins");

    // An opaque back, so the part of the bar that is gone reads as gone.
    GameObject& health = Image(readouts, "HealthPanel", kTop, {0, -225}, {560, 44}, pal::kUiHealthBack);
    h.healthPanel = &health;
    h.healthBar = Cover(health, "HealthBar", pal::kUiHealth).GetComponent<UIImage>();

    SwipeController* r = &runner;
    MenuScript* m = &menu;
    World* w = &world;
    h.pause = &Button(readouts, "Pause", "II", kTopRight, {-90, -240}, {120, 120}, pal::kUiButtonQuiet,
                      [r] { r->Stop(true); });

    // The first-run hint; it must not catch the press that starts the swipe it asks for.
    GameObject& tutorial = Image(hud, "Tutorial", kCentre, {0, -420}, {820, 220}, pal::kUiDim);
    tutorial.GetComponent<UIImage>()->raycastTarget = false;
    GameObject& hint = tutorial.AddChild("TutorialText");
    hint.AddComponent<UIRect>()->stretch = true;
    hint.AddComponent<UIText>("swipe left", 90, pal::kUiText);
    tutorial.SetActive(false);
    h.tutorial = &tutorial;

    // A hit's flash at the window's edge, and the dark of a fatal catch; neither takes a tap.
    GameObject& edge = Overlay(hud, "HitEdge", pal::kUiHit);
    h.hitEdge = edge.GetComponent<UIImage>();
    h.hitEdge->sprite = "edge";
    h.hitEdge->raycastTarget = false;
    edge.SetActive(false);
    GameObject& dark = Overlay(hud, "Dark", pal::kUiDark);
    h.dark = dark.GetComponent<UIImage>();
    h.dark->raycastTarget = false;
    dark.SetActive(false);
    h.dim = readouts.AddComponent<HudDim>();
    h.dim->runner = &runner;
    h.dim->catches = {&edge, &dark};

    // Paused and result screen. Resume and shop take the same place: one shows while paused, the
    // other on the result screen.
    GameObject& panel = Overlay(hud, "MenuPanel", pal::kUiDim);
    h.menuPanel = &panel;
    h.back = &Button(panel, "Back", "Resume", kCentre, {0, -40}, {620, 150}, pal::kUiButton,
                     [r] { r->Stop(false); });
    h.shop =
        &Button(panel, "Shop", "Shop", kCentre, {0, -40}, {620, 150}, pal::kUiButton, [m] { m->Shop(true); });
    h.shop->SetActive(false);
    h.restart = &Button(panel, "Restart", "Restart", kCentre, {0, -230}, {620, 150}, pal::kUiButton,
                        [w] { MenuScript::RestartGame(*w); });
    h.menu = &Button(panel, "Menu", "Menu", kCentre, {0, -420}, {620, 150}, pal::kUiButtonQuiet,
                     [m] { m->MainMenu(); });
    GameObject& settingsButton =
        Button(panel, "Settings", "Settings", kCentre, {0, -610}, {620, 150}, pal::kUiButtonQuiet, {});
    h.lost = EndNumbers(panel, "Result", 330, pal::kUiText, pal::kUiTextFaint);
    GameObject& settings = BuildSettingsPage(panel);
    settingsButton.GetComponent<UIButton>()->onClick = [page = &settings] { page->SetActive(true); };
    panel.SetActive(false);

    // The frame holds either the continue offer or one medal.
    GameObject& frame = Image(hud, "ResultFrame", kCentre, {0, 640}, {720, 420}, pal::kUiPanel);
    GameObject& offer =
        Button(frame, "Continue", "Continue", kCentre, {0, 0}, {560, 160}, pal::kUiButton, {});
    // Each medal opens the free pack of its own tier.
    GameObject& bronze = Button(frame, "Bronze", "bronze", kCentre, {0, 0}, {280, 280}, pal::kUiBronze,
                                [m] { m->OpenFreePack(1); });
    GameObject& silver = Button(frame, "Silver", "silver", kCentre, {0, 0}, {280, 280}, pal::kUiSilver,
                                [m] { m->OpenFreePack(2); });
    GameObject& gold =
        Button(frame, "Gold", "gold", kCentre, {0, 0}, {280, 280}, pal::kUiGold, [m] { m->OpenFreePack(3); });
    for (GameObject* medal : {&bronze, &silver, &gold}) InkLabel(*medal, pal::kUiInk);
    h.contin = {&frame, &offer, &bronze, &silver, &gold};
    for (GameObject* piece : h.contin) piece->SetActive(false);

    GameObject& ending = Overlay(hud, "Ending", pal::kUiEnding);
    Text(ending, "EndingTitle", "You got out", kCentre, {0, 420}, {900, 200}, 110, pal::kUiEndingText);
    h.finished = EndNumbers(ending, "Ending", 200, pal::kUiEndingText, pal::kUiEndingText);
    Button(ending, "EndingMenu", "Menu", kCentre, {0, -300}, {620, 150}, pal::kUiButton,
           [m] { m->MainMenu(); });
    ending.SetActive(false);
    h.ending = &ending;

    GameObject& loading = Overlay(hud, "Loading", pal::kMenuBackground);
    Text(loading, "LoadingText", "Loading", kCentre, {0, 0}, {800, 160}, 80, pal::kUiText);
    loading.SetActive(false);
    h.loading = &loading;

    // Shown only while the player's progress is at risk.
    GameObject& notice = Image(hud, "SaveNotice", {0.5f, 0}, {0, 50}, {1020, 70}, pal::kUiPlate);
    Text(notice, "SaveNoticeText", "", {0.5f, 0.5f}, {0, 0}, {1000, 60}, 30, pal::kUiText);
    notice.AddComponent<SaveNotice>();
    // The result screen's shop, over the whole HUD. The result screen puts the readouts with the
    // run's balance away, and its frame reaches up into the band the shop leaves: here the shop fills
    // the band itself, with a balance of its own, and keeps the medals under it out of reach.
    const ShopScreen shopScreen = BuildShop(world, menu, runner.transform());
    AddCoinBundles(world, *shopScreen.bundles);
    GameObject& band = Image(*shopScreen.screen, "ShopBand", kTop, {0, kShopTopBand / 2},
                             {kUIReferenceWidth, kShopTopBand}, shop::kBackground);
    menu.shopCoinCount = &CoinPlate(band, "Balance", "Balance");
    h.shopFocus = shopScreen.focus;
    return h;
}

}  // namespace dl::content
