// The packs page, the coins page and the too-few-coins notice.
#include "art/Palette.h"
#include "content/ui/ShopParts.h"
#include "content/ui/Widgets.h"
#include "meta/MenuScript.h"

namespace dl::content::shop {

namespace {

constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};

// One row of the packs page. The strings are literals, so the bare pointers stay valid.
struct Offer {
    const char* name;
    const char* label;
    // Sets the shown price and is what OpenPack receives.
    int tier;
    Color color;
    float x;
};

// A pack: its tier's colour around a dark face with a question mark, the tier's name above and
// the price below.
void Pack(GameObject& page, MenuScript& menu, const Offer& o) {
    using namespace ui;
    const std::string name = o.name;
    GameObject& pack = Image(page, name, kCentre, {o.x, 40}, {310, 470}, o.color);
    MenuScript* m = &menu;
    // Copied, because the handler outlives the offer, which is a local of BuildPacksPage.
    const int tier = o.tier;
    pack.AddComponent<UIButton>([m, tier] { m->OpenPack(tier); });
    // The tier's name and mark in its colour on the dark face, where they read.
    GameObject& face = Image(pack, name + "Face", kCentre, {0, 0}, {270, 430}, kPackFace);
    // The face covers all but a 20 unit rim of the pack (270 by 430 in 310 by 470), so it must let
    // the pointer through to the button on the pack.
    face.GetComponent<UIImage>()->raycastTarget = false;
    Text(face, name + "Label", o.label, kTop, {0, -40}, {260, 80}, 58, o.color);
    Text(face, name + "Mark", "?", kCentre, {0, -10}, {200, 220}, 200, o.color);
    // Only the text on the page: 20, 40 and 60 for tiers 1, 2 and 3. OpenPack is given the tier
    // alone, so what it charges has to agree with this.
    const std::string price = std::to_string(20 * tier);
    // The icon spans x - 97 to x - 43 and the price's rectangle starts at x - 40, so the two sit
    // side by side without touching.
    Image(page, name + "PriceIcon", kCentre, {o.x - 70, -245}, {54, 54}, palette::kCoin)
        .GetComponent<UIImage>()
        ->sprite = "coin";
    Text(page, name + "Price", price, kCentre, {o.x + 30, -245}, {140, 80}, 60, palette::kUiText);
}

}  // namespace

void BuildPacksPage(GameObject& page, MenuScript& menu) {
    using namespace ui;
    Text(page, "PacksTitle", "Card packs", kTop, {0, -60}, {1000, 100}, 80, palette::kUiText);
    Text(page, "PacksHint", "each pack unlocks one monster for your runs", kTop, {0, -150}, {1000, 70}, 40,
         kHint);
    // Packs are 310 wide and 350 apart, so 40 stays between them and the outer edges at 505 fit
    // the page's half width of 540.
    const Offer offers[] = {
        {"PackBronze", "bronze", 1, palette::kUiBronze, -350},
        {"PackSilver", "silver", 2, palette::kUiSilver, 0},
        {"PackGold", "gold", 3, palette::kUiGold, 350},
    };
    for (const Offer& o : offers) Pack(page, menu, o);
    Text(page, "PacksNote", "a card you own already sells for half the price", kBottom, {0, 200}, {1000, 70},
         38, kHint);
}

GameObject& BuildCoinsPage(GameObject& page) {
    using namespace ui;
    Text(page, "CoinsTitle", "Coins", kTop, {0, -60}, {1000, 100}, 80, palette::kUiText);
    Text(page, "CoinsHint", "pick up coins in your runs, or get a bundle here", kTop, {0, -150}, {1000, 70},
         40, kHint);
    // The coin store's bundle buttons go in here, one under another.
    return Rect(page, "CoinBundles", kCentre, {0, -60}, {900, 900});
}

// Returned visible; BuildShop hides it. BuildShop also finds the OK button by the names
// NoticePanel and NoticeOk, so a rename here must be made there too.
GameObject& BuildNotice(GameObject& shop, MenuScript& menu) {
    using namespace ui;
    GameObject& notice = Cover(shop, "NotEnoughCoins", palette::kUiDim);
    GameObject& panel = Image(notice, "NoticePanel", kCentre, {0, 0}, {820, 520}, kNoticePanel);
    Text(panel, "NoticeText", "Not enough coins", kTop, {0, -110}, {760, 110}, 72, palette::kUiText);
    Text(panel, "NoticeHint", "pick some up in a run or get a bundle", kTop, {0, -210}, {760, 70}, 38, kHint);
    MenuScript* m = &menu;
    GameObject* n = &notice;
    Button(panel, "NoticeGetCoins", "Get coins", kBottom, {-190, 110}, {360, 120}, palette::kUiButton,
           [m] { m->Coins(); });
    Button(panel, "NoticeOk", "OK", kBottom, {190, 110}, {360, 120}, palette::kUiButtonQuiet,
           [n] { n->SetActive(false); });
    return notice;
}

}  // namespace dl::content::shop
