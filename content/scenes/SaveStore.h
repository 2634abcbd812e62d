#pragma once
// The save store object that every scene creates first; only the first one ever made stays.
namespace dl {

class GameObject;
class World;

namespace content {
GameObject& AddSaveStore(World& world);
}  // namespace content

}  // namespace dl
