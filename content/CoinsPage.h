#pragma once
// The menu's coins page: the three coin bundles of the coin store, opened from the menu.
namespace dl {

class GameObject;
class MarketIAP;
class World;

namespace content {

// The store component, the button that opens the page and the page itself, on the menu's canvas.
MarketIAP& AddCoinsPage(World& world, GameObject& canvas);

}  // namespace content
}  // namespace dl
