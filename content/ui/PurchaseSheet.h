#pragma once
// The built-in store's purchase sheet, drawn over the game while the store waits for the player:
// what is being bought, its price, and buy or cancel. The store decides; this draws and passes
// the answer back.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PurchaseService.h"
#include "engine/UI.h"

namespace dl {

class World;

namespace content {

class PurchaseSheet : public Component {
public:
    GameObject* panel = nullptr;
    GameObject* confirm = nullptr;
    GameObject* cancel = nullptr;
    UIText* title = nullptr;
    UIText* price = nullptr;

    void Start() override;
    void Update() override;

    // On a canvas of its own, built last so it lies over the rest of the scene's UI.
    static PurchaseSheet& Build(World& world);

private:
    IPurchaseSheet* sheet_ = nullptr;
    const Product* shown_ = nullptr;
};

}  // namespace content
}  // namespace dl
