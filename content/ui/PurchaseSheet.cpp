/*
 * Shows a panel while the purchase service has a product on offer. Build makes it hidden, Start
 * looks up the service's sheet interface, and Update follows the offer. The buttons only pass on
 * the answer; the panel goes away once Update sees the offer gone.
 */
#include "content/ui/PurchaseSheet.h"

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/World.h"

namespace dl::content {

namespace {
constexpr Vector2 kBottom{0.5f, 0};
}  // namespace

PurchaseSheet& PurchaseSheet::Build(World& world) {
    using namespace ui;
    namespace pal = palette;
    GameObject& canvas = Canvas(world, "SheetCanvas");
    auto* sheet = canvas.AddComponent<PurchaseSheet>();

    GameObject& dim = Cover(canvas, "PurchaseSheet", pal::kUiDim);
    sheet->panel = &dim;
    GameObject& body = Image(dim, "SheetBody", kBottom, {0, 380}, {1080, 760}, pal::kSheet);
    Text(body, "SheetStore", "Built-in store", {0.5f, 1}, {0, -60}, {900, 60}, 40, pal::kSheetText);
    sheet->title = &Text(body, "SheetTitle", "", {0.5f, 1}, {0, -170}, {1000, 100}, 64, pal::kSheetText);
    sheet->price = &Text(body, "SheetPrice", "", {0.5f, 1}, {0, -290}, {900, 100}, 72, pal::kSheetText);
    Text(body, "SheetNote", "No money changes hands", {0.5f, 1}, {0, -380}, {900, 50}, 34, pal::kSheetText);
    // Start sets sheet_ later, so the buttons keep the member's address and read it when pressed;
    // the component must outlive them.
    IPurchaseSheet** answer = &sheet->sheet_;
    sheet->confirm =
        &Button(body, "StoreConfirm", "Buy", kBottom, {0, 230}, {760, 140}, pal::kSheetButton, [answer] {
            if (*answer) (*answer)->Confirm();
        });
    sheet->cancel =
        &Button(body, "StoreCancel", "Cancel", kBottom, {0, 80}, {760, 110}, pal::kUiButtonQuiet, [answer] {
            if (*answer) (*answer)->Cancel();
        });
    dim.SetActive(false);
    return *sheet;
}

void PurchaseSheet::Start() {
    // Null when the service does not have this interface: the panel then stays hidden and the
    // buttons do nothing.
    sheet_ = dynamic_cast<IPurchaseSheet*>(world().services().purchases);
}

void PurchaseSheet::Update() {
    const Product* offered = sheet_ ? sheet_->offered() : nullptr;
    // Compares addresses, so the texts are filled once per offer, and not again if the same
    // product object changes while shown.
    if (offered == shown_) return;
    shown_ = offered;
    panel->SetActive(offered != nullptr);
    if (!offered) return;
    title->text = offered->metadata.localizedTitle;
    price->text = offered->metadata.localizedPriceString;
}

}  // namespace dl::content
