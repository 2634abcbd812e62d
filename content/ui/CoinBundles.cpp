/*
 * Builds three buttons that pass a press to one store component, and a note that asks that
 * component every update how many coins it still owes. The store and the note's component share an
 * object of their own, while the buttons and the note's text go under `bundles`.
 */
#include "content/ui/CoinBundles.h"

#include <string>

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "services/MarketIAP.h"

namespace dl::content {

namespace {

// Says why a paid bundle brought no coins, for as long as the store's copy knows of it; the text
// is made only when the amount changes.
class OwedCoinsNote : public Component {
public:
    const MarketIAP* store = nullptr;
    UIText* note = nullptr;

    void Update() override {
        const int owed = store->owedCoins();
        // From 0 to 30 the note appears; back at 0 it is hidden, and its text is rewritten unseen.
        if (owed == shown_) return;
        shown_ = owed;
        note->gameObject().SetActive(owed > 0);
        note->text =
            "No room for " + std::to_string(owed) + " more coins: they are kept for you until you spend some";
    }

private:
    // The amount last shown; 0 matches the hidden text that AddCoinBundles leaves.
    int shown_ = 0;
};

}  // namespace

MarketIAP& AddCoinBundles(World& world, GameObject& bundles) {
    using namespace ui;
    namespace pal = palette;
    GameObject& owner = world.CreateObject("MarketIAP");
    auto* store = owner.AddComponent<MarketIAP>();
    constexpr Vector2 kCentre{0.5f, 0.5f};
    Image(bundles, "CoinsIcon", kCentre, {0, 340}, {120, 120}, pal::kCoin).GetComponent<UIImage>()->sprite =
        "coin";
    // The buttons hold a bare pointer, so the store must live as long as they can be pressed.
    Button(bundles, "Buy50", "50 coins", kCentre, {0, 150}, {700, 170}, pal::kUiButton,
           [store] { store->Buy50(); });
    Button(bundles, "Buy150", "150 coins", kCentre, {0, -70}, {700, 170}, pal::kUiButton,
           [store] { store->Buy150(); });
    Button(bundles, "Buy500", "500 coins", kCentre, {0, -290}, {700, 170}, pal::kUiButton,
           [store] { store->Buy500(); });
    auto* note = owner.AddComponent<OwedCoinsNote>();
    note->store = store;
    note->note = &Text(bundles, "CoinsOwed", "", kCentre, {0, -450}, {900, 140}, 40, pal::kUiText);
    note->note->gameObject().SetActive(false);
    return *store;
}

}  // namespace dl::content
