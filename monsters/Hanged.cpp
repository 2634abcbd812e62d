#include "monsters/Hanged.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

namespace {

// Quaternion::Euler(0, yaw, roll) written out: the pitch dies away to nothing within a few frames,
// and without it the turn is the yaw's half-angle times the roll's.
Quaternion YawRoll(float yaw, float roll) {
    const float hy = yaw * Mathf::Deg2Rad * 0.5f, hz = roll * Mathf::Deg2Rad * 0.5f;
    const float sy = std::sin(hy), cy = std::cos(hy), sz = std::sin(hz), cz = std::cos(hz);
    return {sy * sz, sy * cz, cy * sz, cy * cz};
}

}  // namespace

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
    const float s = std::sin(R);
    t.SetRotation(p == 0 ? YawRoll(180 + 30 * s, -3 * s) : Quaternion::Euler(p, 180 + 30 * s, -3 * s));
    Vector3 pos = t.position();
    t.SetPosition({pos.x - 0.0025f * s, Mathf::Lerp(pos.y, 0, 5 * dt), pos.z});
    SelfDestruct();
}

void Hanged::SelfDestruct() {
    if (transform().position().z < cameraTransform->position().z) gameObject().SetActive(false);
}

}  // namespace dl
