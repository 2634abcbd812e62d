/*
 * Builds both overlays, the advert second so that it covers the purchase sheet.
 */
#include "content/ServiceScreens.h"

#include "content/AdOverlay.h"
#include "content/PurchaseSheet.h"

namespace dl::content {

void AddServiceScreens(World& world) {
    PurchaseSheet::Build(world);
    AdOverlay::Build(world);
}

}  // namespace dl::content
