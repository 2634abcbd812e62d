/*
 * Builds the two service overlays and returns their panels as focus scopes.
 */
#include "content/scenes/ServiceScreens.h"

#include "content/ui/AdOverlay.h"
#include "content/ui/PurchaseSheet.h"
#include "engine/GameObject.h"

namespace dl::content {

std::vector<UIFocus::Scope> AddServiceScreens(World& world) {
    const PurchaseSheet& sheet = PurchaseSheet::Build(world);
    const AdOverlay& ad = AdOverlay::Build(world);
    // The advert's close button is both its first focus and its way back.
    return {{.root = sheet.panel, .first = sheet.confirm, .back = sheet.cancel},
            {.root = ad.panel, .first = ad.close, .back = ad.close}};
}

}  // namespace dl::content
