#include "content/ui/CoinBundles.h"

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "services/MarketIAP.h"

namespace dl::content {

MarketIAP& AddCoinBundles(World& world, GameObject& bundles) {
    using namespace ui;
    namespace pal = palette;
    auto* store = world.CreateObject("MarketIAP").AddComponent<MarketIAP>();
    constexpr Vector2 kCentre{0.5f, 0.5f};
    Image(bundles, "CoinsIcon", kCentre, {0, 340}, {120, 120}, pal::kCoin).GetComponent<UIImage>()->sprite = "coin";
    Button(bundles, "Buy50", "50 coins", kCentre, {0, 150}, {700, 170}, pal::kUiButton, [store] { store->Buy50(); });
    Button(bundles, "Buy150", "150 coins", kCentre, {0, -70}, {700, 170}, pal::kUiButton,
           [store] { store->Buy150(); });
    Button(bundles, "Buy500", "500 coins", kCentre, {0, -290}, {700, 170}, pal::kUiButton,
           [store] { store->Buy500(); });
    return *store;
}

}  // namespace dl::content
