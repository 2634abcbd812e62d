#include "content/scenes/ServiceScreens.h"

#include "content/ui/AdOverlay.h"
#include "content/ui/PurchaseSheet.h"

namespace dl::content {

void AddServiceScreens(World& world) {
    PurchaseSheet::Build(world);
    AdOverlay::Build(world);
}

}  // namespace dl::content
