/*
 * Runs the button's callback through the world's guard while it is interactable.
 */
#include "engine/UIButton.h"

#include "engine/World.h"

namespace dl {

void UIButton::Click() {
    if (interactable && onClick) world().Guard(*this, "button", [&] { onClick(); });
}

}  // namespace dl
