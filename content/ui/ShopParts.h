#pragma once
// The pieces of the shop, each built into a page-sized parent.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace dl {

class MenuScript;
class MenuScroll;
class PackScript;
class Transform;

namespace content::shop {

// Where the pages sit in the shop screen: under the tabs, over the close button.
constexpr Vector2 kPageAt{0, -10};
constexpr Vector2 kPageSize{1080, 1300};

constexpr Color kBackground{0.05f, 0.035f, 0.045f, 1};
constexpr Color kPackBackground{0.02f, 0.012f, 0.02f, 1};
constexpr Color kTab{0.22f, 0.2f, 0.2f, 1};
constexpr Color kNoticePanel{0.16f, 0.05f, 0.05f, 1};
constexpr Color kPackFace{0.08f, 0.06f, 0.07f, 1};
constexpr Color kDuplicate{0.55f, 0.08f, 0.06f, 1};
constexpr Color kHint{0.75f, 0.7f, 0.66f, 1};

MenuScroll& BuildMonstersPage(GameObject& page);
void BuildPacksPage(GameObject& page, MenuScript& menu);
// Returns the bundles' container.
GameObject& BuildCoinsPage(GameObject& page);
GameObject& BuildNotice(GameObject& shop, MenuScript& menu);
PackScript& BuildPackScreen(GameObject& shop, GameObject& loot, Transform& camSound);

}  // namespace content::shop
}  // namespace dl
