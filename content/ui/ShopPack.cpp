// The pack opening screen over the whole shop: glow, the card that dissolves in, its shining copy,
// the duplicate marker and the control that collects or sells.
#include "art/Palette.h"
#include "content/ui/ShopParts.h"
#include "content/ui/Widgets.h"
#include "engine/UIShine.h"
#include "engine/UITransition.h"
#include "meta/PackScript.h"
#include "monsters/Cards.h"
#include "sound/Clips.h"

namespace dl::content::shop {

namespace {
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCardAt{0, 90};
constexpr Vector2 kCardSize{500, 675};

GameObject& Picture(GameObject& parent, std::string name) {
    GameObject& go = ui::Image(parent, std::move(name), kCentre, kCardAt, kCardSize, Color::white());
    auto* image = go.GetComponent<UIImage>();
    image->material = kCardMaterial;
    image->raycastTarget = false;
    image->sprite.reserve(16);  // room for the longest id, so a reveal does not allocate for it
    return go;
}
}  // namespace

PackScript& BuildPackScreen(GameObject& shop, GameObject& loot, Transform& camSound) {
    using namespace ui;
    GameObject& screen = Cover(shop, "PackScreen", kPackBackground);
    auto* pack = screen.AddComponent<PackScript>();

    GameObject& glow = Image(screen, "PackGlow", kCentre, kCardAt, {700, 900}, Color::white());
    glow.GetComponent<UIImage>()->material = "glow";
    glow.GetComponent<UIImage>()->raycastTarget = false;
    GameObject& open = Picture(screen, "PackCard");
    open.AddComponent<UITransition>();
    GameObject& shine = Picture(screen, "PackShine");
    shine.GetComponent<UIImage>()->material = std::string(kCardMaterial) + " shine";
    shine.AddComponent<UIShine>();

    GameObject& dup = Image(screen, "PackDuplicate", kCentre, {0, kCardAt.y + 400}, {420, 96}, kDuplicate);
    Text(dup, "PackDuplicateText", "duplicate", kCentre, {0, 0}, {400, 90}, 50, palette::kUiText);
    dup.SetActive(false);  // until a reveal of an owned card has finished

    PackScript* p = pack;
    GameObject& close = Button(screen, "PackClose", "collect", kCentre, {0, -470}, {560, 160},
                               palette::kUiButton, [p] { p->Close(); });

    pack->glow = &glow;
    pack->open = &open;
    pack->shine = &shine;
    pack->close = &close;
    pack->loot = &loot;
    pack->dup = &dup;
    pack->sprites = CardPictures();
    pack->text = close.transform().children().front()->gameObject().GetComponent<UIText>();
    pack->camSound = &camSound;
    pack->clip = &clips::kPackClose;
    return *pack;
}

}  // namespace dl::content::shop
