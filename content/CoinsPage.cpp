/*
 * Builds a hidden page of coin purchases on the menu's canvas, with one button outside it to open
 * it and one inside to close it; the purchases go to a store component on its own object.
 */
#include "content/CoinsPage.h"

#include "content/Hud.h"
#include "content/Palette.h"
#include "engine/World.h"
#include "services/MarketIAP.h"

namespace dl::content {

MarketIAP& AddCoinsPage(World& world, GameObject& canvas) {
    using namespace ui;
    namespace pal = palette;
    auto* store = world.CreateObject("MarketIAP").AddComponent<MarketIAP>();

    constexpr Vector2 kCentre{0.5f, 0.5f};
    // Made before the page, so the open page covers it: the page spans y -890 to 670 and this
    // button sits at -480. Its handler stays empty until the page exists.
    GameObject& open =
        Button(canvas, "CoinShop", "Coins", kCentre, {0, -480}, {620, 150}, pal::kUiButtonQuiet, {});
    // Below the balance, which stays in sight while coins come in.
    GameObject& page = Image(canvas, "CoinsPage", kCentre, {0, -110}, {1000, 1560}, pal::kSheetPage);
    Text(page, "CoinsTitle", "Coins", {0.5f, 1}, {0, -120}, {900, 160}, 110, pal::kUiText);
    Image(page, "CoinsIcon", {0.5f, 1}, {0, -290}, {120, 120}, pal::kCoin).GetComponent<UIImage>()->sprite =
        "coin";
    Button(page, "Buy50", "50 coins", kCentre, {0, 260}, {700, 170}, pal::kUiButton,
           [store] { store->Buy50(); });
    Button(page, "Buy150", "150 coins", kCentre, {0, 40}, {700, 170}, pal::kUiButton,
           [store] { store->Buy150(); });
    Button(page, "Buy500", "500 coins", kCentre, {0, -180}, {700, 170}, pal::kUiButton,
           [store] { store->Buy500(); });
    // The handlers outlive this call, so they hold a copy of the pointer.
    GameObject* pagePtr = &page;
    Button(page, "CoinsBack", "Back", kCentre, {0, -520}, {620, 150}, pal::kUiButtonQuiet,
           [pagePtr] { pagePtr->SetActive(false); });
    page.SetActive(false);
    open.GetComponent<UIButton>()->onClick = [pagePtr] { pagePtr->SetActive(true); };
    return *store;
}

}  // namespace dl::content
