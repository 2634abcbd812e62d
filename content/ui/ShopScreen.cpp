/*
 * Builds the shop once: tabs and close button, then the three pages, then the notice and the pack
 * screen. Taps go to MenuScript, which receives pointers to the same objects that the returned
 * ShopScreen lists. Everything starts hidden except the packs page, which shows as soon as the
 * screen does.
 */
#include "content/ui/ShopScreen.h"

#include "art/Palette.h"
#include "content/models/CardModelMaker.h"
#include "content/ui/ShopParts.h"
#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "meta/MenuScroll.h"
#include "meta/PackScript.h"

namespace dl::content {

namespace {
constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
}  // namespace

ShopScreen BuildShop(World& world, MenuScript& menu, Transform& camSound) {
    using namespace ui;
    namespace pal = palette;
    ShopScreen s;
    GameObject& canvas = Canvas(world, "ShopCanvas");
    // Rectangles are placed by their centre, so moving down by the band plus half the height puts
    // the top edge exactly at kShopTopBand.
    const float height = kUIReferenceHeight - kShopTopBand;
    GameObject& screen = Image(canvas, "ShopScreen", kTop, {0, -kShopTopBand - height / 2},
                               {kUIReferenceWidth, height}, shop::kBackground);
    s.screen = &screen;

    MenuScript* m = &menu;
    Button(screen, "MonstersTab", "Monsters", kTop, {-350, -80}, {330, 120}, shop::kTab,
           [m] { m->Enemies(); });
    Button(screen, "PacksTab", "Packs", kTop, {0, -80}, {330, 120}, shop::kTab, [m] { m->Loot(); });
    Button(screen, "CoinsTab", "Coins", kTop, {350, -80}, {330, 120}, shop::kTab, [m] { m->Coins(); });
    GameObject& close = Button(screen, "ShopClose", "Close", kBottom, {0, 110}, {620, 140},
                               pal::kUiButtonQuiet, [m] { m->Shop(false); });

    s.enemies = &Rect(screen, "MonstersPage", kCentre, shop::kPageAt, shop::kPageSize);
    s.carousel = &shop::BuildMonstersPage(*s.enemies);
    // Must exist before the pack screen is built, which keeps a pointer to it.
    s.loot = &Rect(screen, "PacksPage", kCentre, shop::kPageAt, shop::kPageSize);
    shop::BuildPacksPage(*s.loot, menu);
    s.coins = &Rect(screen, "CoinsPage", kCentre, shop::kPageAt, shop::kPageSize);
    s.bundles = &shop::BuildCoinsPage(*s.coins);
    // The notice and the pack screen come after the pages, so they lie over them.
    s.modal = &shop::BuildNotice(screen, menu);
    s.opening = &shop::BuildPackScreen(screen, *s.loot, camSound);
    s.pack = &s.opening->gameObject();

    // A page that comes up takes the focus from its tab, to its top-left button; the pack screen
    // gives it to its one button once the card is shown.
    GameObject& noticeOk = s.modal->transform().Find("NoticePanel")->Find("NoticeOk")->gameObject();
    // Needs every part above in place: the pack screen's only button is read from opening->close,
    // which BuildPackScreen has set.
    s.focus = {{.root = &screen, .back = &close},
               {.root = s.enemies, .back = &close},
               {.root = s.loot, .back = &close},
               {.root = s.coins, .back = &close},
               {.root = s.modal, .first = &noticeOk, .back = &noticeOk},
               {.root = s.pack, .first = s.opening->close, .back = s.opening->close}};

    // The packs page is left active under the hidden screen, so it is the one up at the first
    // opening.
    s.enemies->SetActive(false);
    s.coins->SetActive(false);
    s.modal->SetActive(false);
    s.pack->SetActive(false);
    screen.SetActive(false);
    // Hidden first, so the models wait for the shop to open.
    screen.AddComponent<CardModelMaker>();

    // The tab handlers hold only the menu's pointer and run on a tap, so setting these last is
    // early enough.
    menu.shop = s.screen;
    menu.enemies = s.enemies;
    menu.loot = s.loot;
    menu.coins = s.coins;
    menu.pack = s.opening;
    menu.modal = s.modal;
    return s;
}

}  // namespace dl::content
