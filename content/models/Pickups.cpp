#include "content/models/Pickups.h"

#include "art/Palette.h"
#include "art/Shapes.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "props/PickupSound.h"
#include "sound/Clips.h"
#include "tasks/Spin.h"

namespace dl::content {

namespace {

// Placed on the floor; the visual floats at the runner's chest, where the collider is.
constexpr float kFloatY = 1.0f;

void AddPickupCollider(GameObject& root, float size) {
    auto* c = root.AddComponent<Collider>();
    c->center = {0, kFloatY, 0};
    c->size = {size, size, size};
}

void BuildMedkit(GameObject& root) {
    root.tag = "Med";
    AddPickupCollider(root, 0.8f);
    GameObject& visual = root.AddChild("Visual");
    visual.transform().SetLocalPosition({0, kFloatY, 0});
    visual.AddComponent<MeshRenderer>(Shape::Box, palette::kMedkit, Vector3{0.6f, 0.45f, 0.3f});
    AddPart(visual, "CrossV", Shape::Box, palette::kMedCross, {0.1f, 0.32f, 0.32f}, {});
    AddPart(visual, "CrossH", Shape::Box, palette::kMedCross, {0.32f, 0.1f, 0.32f}, {});
    visual.AddComponent<Spin>()->degreesPerSecond = 90;
    root.AddComponent<PickupSound>()->clip = &clips::kMedkitPickup;
}

void BuildCoin(GameObject& root) {
    root.tag = "Coin";
    AddPickupCollider(root, 0.7f);
    GameObject& visual = root.AddChild("Visual");
    visual.transform().SetLocalPosition({0, kFloatY, 0});
    // A disc standing on its rim: a flat cylinder turned up.
    auto& disc =
        AddPart(visual, "Disc", Shape::Cylinder, palette::kCoin, {0.55f, 0.08f, 0.55f}, {}, {90, 0, 0});
    disc.GetComponent<MeshRenderer>()->emission = {0.35f, 0.25f, 0.02f, 1};
    visual.AddComponent<Spin>()->degreesPerSecond = 180;
    root.AddComponent<PickupSound>()->clip = &clips::kCoinPickup;
}

}  // namespace

const Prefab& Medkit() {
    static const Prefab p("Medkit", BuildMedkit);
    return p;
}

const Prefab& Coin() {
    static const Prefab p("Coin", BuildCoin);
    return p;
}

}  // namespace dl::content
