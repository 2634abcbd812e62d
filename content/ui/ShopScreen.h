#pragma once
// The shop, shared by both scenes: the monsters page with the card carousel, the packs page with the
// three tiers, the coins page (its bundles go into `bundles`), the too-few-coins notice and the pack
// opening screen. Built as a canvas of its own, so it draws over what the scene built before it;
// the top band stays free for the scene's balance.
#include <vector>

#include "engine/UIFocus.h"

namespace dl {

class GameObject;
class MenuScript;
class MenuScroll;
class PackScript;
class Transform;
class World;

namespace content {

// The band at the top of the screen that the shop leaves to the scene's balance, in reference units.
inline constexpr float kShopTopBand = 220;

struct ShopScreen {
    GameObject* screen = nullptr;
    GameObject* enemies = nullptr;
    GameObject* loot = nullptr;
    GameObject* coins = nullptr;
    GameObject* bundles = nullptr;  // an empty container for the coin store's bundle buttons
    GameObject* modal = nullptr;
    GameObject* pack = nullptr;
    MenuScroll* carousel = nullptr;
    PackScript* opening = nullptr;
    // What keys and the pad walk, lowest first: the tabs, each page, the notice, the pack screen;
    // each one's way back is the button a pointer leaves it by.
    std::vector<UIFocus::Scope> focus;
};

// Hidden, with the packs page up; sets the menu's shop, pages, notice and pack screen. The pack
// screen plays its closing sound at camSound. The card models come with the shop's first opening.
ShopScreen BuildShop(World& world, MenuScript& menu, Transform& camSound);

}  // namespace content
}  // namespace dl
