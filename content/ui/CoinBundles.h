#pragma once
// The coin store's three bundles, on the shop's coins page.
namespace dl {

class GameObject;
class MarketIAP;
class World;

namespace content {

// The store component and its bundle buttons, one under another in `bundles`.
MarketIAP& AddCoinBundles(World& world, GameObject& bundles);

}  // namespace content
}  // namespace dl
