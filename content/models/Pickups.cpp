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
    // A coin standing on its edge: a rolled rim round a face with a sunk, darker emblem, lit more
    // than glowing, so its faces flash and darken as it turns.
    auto& disc = AddPart(visual, "Disc", Shape::Cylinder, Color{0.86f, 0.64f, 0.1f, 1}, {0.55f, 0.08f, 0.55f},
                         {}, {90, 0, 0});
    disc.GetComponent<MeshRenderer>()->emission = {0.1f, 0.07f, 0.01f, 1};
    auto& rim = AddPart(visual, "Rim", Shape::Torus, palette::kCoin, {0.6f, 0.36f, 0.6f}, {}, {90, 0, 0});
    rim.GetComponent<MeshRenderer>()->emission = {0.16f, 0.11f, 0.01f, 1};
    auto& emblem = AddPart(visual, "Emblem", Shape::Cylinder, Color{0.62f, 0.42f, 0.06f, 1},
                           {0.26f, 0.09f, 0.26f}, {}, {90, 0, 0});
    emblem.GetComponent<MeshRenderer>()->emission = {0.05f, 0.03f, 0, 1};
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
