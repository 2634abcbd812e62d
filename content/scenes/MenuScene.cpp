/*
 * Assembles the whole menu in one pass: render settings and save store, camera and corridor, music
 * and script, then the canvases with their pages, shop and service screens. Buttons reach the
 * MenuScript through captured pointers, and the script gets pointers back to the balance text and
 * the loading cover. One UIFocus on the main canvas gathers the focus scopes of every screen built
 * here. The order matters: the help and settings pages must exist before their open and close
 * buttons are wired, and the shop is built from the script and the camera's transform.
 */
#include "content/scenes/MenuScene.h"

#include <functional>
#include <vector>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "content/scenes/SaveStore.h"
#include "content/scenes/ServiceScreens.h"
#include "content/ui/CoinBundles.h"
#include "content/ui/HelpPage.h"
#include "content/ui/SettingsPage.h"
#include "content/ui/ShopScreen.h"
#include "content/ui/Widgets.h"
#include "effects/ColourGrades.h"
#include "effects/ScreenFilter.h"
#include "engine/Audio.h"
#include "engine/Render.h"
#include "engine/UIFocus.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "meta/SaveNotice.h"
#include "sound/Clips.h"

namespace dl::content {

namespace {

// A short stretch of corridor behind the title, lit from one lamp, fading into the dark.
void AddBackdrop(World& world) {
    GameObject& set = world.CreateObject("Backdrop");
    // The sizes interlock: the walls' inner faces stand at 3.95 - 0.2 = 3.75 on either side, the
    // floor's 8.3 reaches their outer faces at 4.15, and the ceiling's underside at 4.7 - 0.1 =
    // 4.6 rests on the wall tops. Change one and the others must follow, or gaps open.
    AddPart(set, "Floor", Shape::Box, palette::kFloor, {8.3f, 0.2f, 30}, {0, -0.1f, 15});
    AddPart(set, "WallL", Shape::Box, palette::kWall, {0.4f, 4.6f, 30}, {-3.95f, 2.3f, 15});
    AddPart(set, "WallR", Shape::Box, palette::kWall, {0.4f, 4.6f, 30}, {3.95f, 2.3f, 15});
    AddPart(set, "Ceiling", Shape::Box, palette::kCeiling, {8.7f, 0.2f, 30}, {0, 4.7f, 15});
    GameObject& lamp = AddPart(set, "Lamp", Shape::Box, palette::kLamp, {1.2f, 0.05f, 0.3f}, {0, 4.57f, 6});
    lamp.GetComponent<MeshRenderer>()->emission = palette::kLamp;
    // The emission colours only the lamp's own box; this light is what falls on the corridor
    // around it.
    auto* light = lamp.AddComponent<Light>();
    light->color = palette::kLamp;
    light->intensity = 0.8f;
    light->range = 12;
}

}  // namespace

void BuildMenuScene(World& world) {
    RenderSettings& rs = world.renderSettings();
    rs.ambientLight = palette::kAmbient;
    rs.fog = true;
    rs.fogColor = palette::kFog;
    // The camera stands at z = 0 and the backdrop stops at z = 30, so fog that is full at 22 hides
    // its open end. The camera's background takes the same fog colour, which leaves no edge where
    // the geometry stops.
    rs.fogStart = 4;
    rs.fogEnd = 22;

    AddSaveStore(world);

    GameObject& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 1.6f, 0});
    auto* camera = cam.AddComponent<Camera>();
    camera->backgroundColor = palette::kFog;
    camera->fieldOfView = 70;
    camera->farClip = 40;

    // The menu's picture gets a colour grade too; with no runner it installs no task.
    GameObject& filter = world.CreateObject("ScreenFilter");
    filter.AddComponent<ScreenFilter>()->SourceLuts = ColourGrades();
    AddBackdrop(world);

    GameObject& music = world.CreateObject("Music");
    auto* theme = music.AddComponent<AudioSource>();
    theme->clip = &clips::kMenuTheme;
    theme->loop = true;
    theme->playOnAwake = true;
    theme->music = true;

    auto* menu = world.CreateObject("MenuScript").AddComponent<MenuScript>();
    menu->clips = clips::MenuClips();

    using namespace ui;
    namespace pal = palette;
    GameObject& canvas = Canvas(world, "Canvas");
    Text(canvas, "Title", "DREAD LANES", {0.5f, 1}, {0, -420}, {1000, 220}, 140, pal::kUiText);
    Text(canvas, "Subtitle", "read the task, pick a lane, do not look back", {0.5f, 1}, {0, -560}, {1000, 80},
         40, pal::kUiText);
    GameObject& start = Button(canvas, "Start", "Start", {0.5f, 0.5f}, {0, -150}, {620, 180}, pal::kUiButton,
                               [menu] { menu->StartGame(); });
    // From here down the buttons are 140 tall and 150 apart, which leaves 10 between neighbours;
    // moving one means shifting those below it.
    Button(canvas, "Shop", "Shop", {0.5f, 0.5f}, {0, -330}, {620, 140}, pal::kUiButtonQuiet,
           [menu] { menu->Shop(true); });
    // This button and Settings get empty handlers for now, because the pages they open are not
    // built yet; the loop over the pages below fills them in.
    GameObject& helpButton =
        Button(canvas, "Help", "How to play", {0.5f, 0.5f}, {0, -480}, {620, 140}, pal::kUiButtonQuiet, {});
    GameObject& settingsButton =
        Button(canvas, "Settings", "Settings", {0.5f, 0.5f}, {0, -630}, {620, 140}, pal::kUiButtonQuiet, {});
    Button(canvas, "Quit", "Quit", {0.5f, 0.5f}, {0, -780}, {620, 140}, pal::kUiButtonQuiet,
           [menu] { menu->ExitGame(); });
    const HelpPage help = BuildHelpPage(canvas);
    GameObject& settings = BuildSettingsPage(canvas);
    // Keys and the pad: the menu opens on Start; Escape or B closes whatever is over it, as its own
    // close button would. The shop and the service screens add theirs as they are built.
    auto* focus = canvas.AddComponent<UIFocus>();
    focus->color = pal::kLamp;
    focus->scopes.push_back({.root = &canvas, .first = &start});
    focus->scopes.push_back({.root = help.page, .first = help.close, .back = help.close});
    // The result of Find is used unchecked, so the settings page must keep a direct child of
    // exactly this name.
    GameObject& settingsClose = settings.transform().Find("SettingsClose")->gameObject();
    focus->scopes.push_back({.root = &settings, .first = &settingsClose, .back = &settingsClose});

    const ShopScreen shop = BuildShop(world, *menu, cam.transform());
    AddCoinBundles(world, *shop.bundles);
    focus->scopes.insert(focus->scopes.end(), shop.focus.begin(), shop.focus.end());
    // Over the shop, which leaves the top band free for it.
    GameObject& top = Canvas(world, "TopBar");
    GameObject& coin = Image(top, "BalanceIcon", {1, 1}, {-250, -110}, {64, 64}, pal::kCoin);
    coin.GetComponent<UIImage>()->sprite = "coin";
    UIText& count = Text(top, "Balance", "0", {1, 1}, {-130, -110}, {170, 80}, 60, pal::kUiText);
    // The text shows "0" until something writes the real balance through this pointer.
    menu->coinCount = &count;
    GameObject& balance = count.gameObject();
    // The pages' titles sit in the top band: the balance steps aside while one is open.
    auto showBalance = [&coin, &balance](bool shown) {
        // The captured references name objects created in the world, not locals of this function,
        // so copies of this lambda kept in button handlers still work after the build returns, as
        // long as those objects live.
        coin.SetActive(shown);
        balance.SetActive(shown);
    };
    struct Page {
        GameObject *page, *open, *close;
    };
    for (const Page& p :
         {Page{help.page, &helpButton, help.close}, Page{&settings, &settingsButton, &settingsClose}}) {
        // The page pointer is copied into the handler because p refers to a temporary list that is
        // gone once the loop ends.
        p.open->GetComponent<UIButton>()->onClick = [page = p.page, showBalance] {
            page->SetActive(true);
            showBalance(false);
        };
        // The close button already has its page's own handler, so that is moved into the new one
        // and run first, and the balance comes back after it. Assigning a plain handler here would
        // lose the page's own closing step. An empty handler would throw when called, so both
        // pages must have set theirs by now.
        std::function<void()>& closes = p.close->GetComponent<UIButton>()->onClick;
        closes = [then = std::move(closes), showBalance] {
            then();
            showBalance(true);
        };
    }

    // On the top canvas, which lies over the shop, so an open shop cannot hide it; it stays
    // inactive until the script needs it.
    GameObject& loading = Cover(top, "Loading", pal::kMenuBackground);
    Text(loading, "LoadingText", "Loading", {0.5f, 0.5f}, {0, 0}, {800, 160}, 80, pal::kUiText);
    loading.SetActive(false);
    menu->loading = &loading;

    // Shown only while the player's progress is at risk.
    GameObject& notice = Image(canvas, "SaveNotice", {0.5f, 0}, {0, 50}, {1020, 70}, pal::kUiPlate);
    Text(notice, "SaveNoticeText", "", {0.5f, 0.5f}, {0, 0}, {1000, 60}, 30, pal::kUiText);
    notice.AddComponent<SaveNotice>();
    const std::vector<UIFocus::Scope> services = AddServiceScreens(world);
    focus->scopes.insert(focus->scopes.end(), services.begin(), services.end());
}

}  // namespace dl::content
