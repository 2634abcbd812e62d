#include "monsters/Hanged.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

void Hanged::Start() {
    // A tile shown with no camera around it keeps the figure still.
    if (GameObject* cam = world().FindWithTag("MainCamera")) cameraTransform = &cam->transform();
}

void Hanged::Update() {
    if (!cameraTransform) return;
    const float dt = world().time().deltaTime;
    const float R = static_cast<float>(world().time().realtimeSinceStartup);
    Transform& t = transform();
    const float p = Mathf::Lerp(t.rotation().x, 0, 2.5f * dt);
    t.SetRotation(Quaternion::Euler(p, 180 + 30 * std::sin(R), -3 * std::sin(R)));
    Vector3 pos = t.position();
    t.SetPosition({pos.x - 0.0025f * std::sin(R), Mathf::Lerp(pos.y, 0, 5 * dt), pos.z});
    SelfDestruct();
}

void Hanged::SelfDestruct() {
    if (transform().position().z < cameraTransform->position().z) gameObject().SetActive(false);
}

}  // namespace dl
