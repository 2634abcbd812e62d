// The monsters page: every card in pack order, the arrows, the locked marker and the glow.
#include "art/Palette.h"
#include "content/ui/ShopParts.h"
#include "content/ui/Widgets.h"
#include "meta/MenuScroll.h"
#include "monsters/Cards.h"

namespace dl::content::shop {

namespace {
constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
// Shared by the strip and both arrows, so the arrows stay level with the cards.
constexpr float kCardsY = 30;
}  // namespace

// Builds the parts and hands MenuScroll pointers to them; moving the cards and showing the glow or
// the locked marker is left to it.
MenuScroll& BuildMonstersPage(GameObject& page) {
    using namespace ui;
    auto* scroll = page.AddComponent<MenuScroll>();
    Text(page, "MonstersTitle", "Monsters", kTop, {0, -60}, {1000, 100}, 80, palette::kUiText);

    // Cards slide about the centre of this strip; the glow sits behind them.
    GameObject& strip = Rect(page, "CardStrip", kCentre, {0, kCardsY}, {kUIReferenceWidth, 760});
    GameObject& glow = Image(strip, "CardGlow", kCentre, {0, 0}, {640, 840}, Color::white());
    auto* glowImage = glow.GetComponent<UIImage>();
    glowImage->material = "glow";
    glowImage->raycastTarget = false;
    glow.SetActive(false);
    scroll->glowobj = &glow;
    scroll->glow = glowImage;

    // Cards are pushed in the order of CardPictures, so an index into scroll->card is also an
    // index into that list. They all start at the strip's centre.
    for (const std::string& id : CardPictures()) {
        GameObject& card = Image(strip, "Card_" + id, kCentre, {0, 0}, {400, 540}, Color::white());
        auto* image = card.GetComponent<UIImage>();
        image->sprite = id;
        image->material = kCardMaterial;
        // Room for the material's name, one separator and the locked marker, so adding the marker
        // later need not allocate.
        image->material.reserve(kCardMaterial.size() + 1 + MenuScroll::kLocked.size());
        image->raycastTarget = false;
        scroll->card.push_back(&card);
    }

    MenuScroll* s = scroll;
    scroll->previous = &Button(page, "CardPrevious", "<", kCentre, {-455, kCardsY}, {150, 190},
                               palette::kUiButtonQuiet, [s] { s->Previous(); });
    scroll->next = &Button(page, "CardNext", ">", kCentre, {455, kCardsY}, {150, 190},
                           palette::kUiButtonQuiet, [s] { s->Next(); });

    // Centred at 30 - 440 = -410 and 96 high, so its top is at -362, just under the strip's lower
    // edge at 30 - 380 = -350.
    GameObject& locked = Image(page, "CardLocked", kCentre, {0, kCardsY - 440}, {760, 96}, palette::kUiDim);
    GameObject& lockText = locked.AddChild("CardLockedText");
    lockText.AddComponent<UIRect>()->stretch = true;
    lockText.AddComponent<UIText>("locked: find it in a pack", 46, palette::kUiText);
    scroll->unlock = &locked;
    return *scroll;
}

}  // namespace dl::content::shop
