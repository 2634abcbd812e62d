#pragma once
// What the platform's services put over a scene: the store's purchase sheet and, over everything,
// the ad network's advert. Built last in a scene, so they lie on top of its UI.
namespace dl {

class World;

namespace content {

void AddServiceScreens(World& world);

}  // namespace content
}  // namespace dl
