#include "props/Hanged.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "props/PropRack.h"

namespace dl {

namespace {

// Quaternion::Euler(pitch, yaw, roll) written out: the three half-angle turns multiplied without the
// products of their zero parts, which leaves every other part as it was, to the last bit.
Quaternion PitchYawRoll(float pitch, float yaw, float roll) {
    const float hx = pitch * Mathf::Deg2Rad * 0.5f, hy = yaw * Mathf::Deg2Rad * 0.5f,
                hz = roll * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy), sz = std::sin(hz),
                cz = std::cos(hz);
    const float mx = cy * sx, my = sy * cx, mz = -(sy * sx), mw = cy * cx;  // yaw, then pitch
    return {mx * cz + my * sz, my * cz - mx * sz, mw * sz + mz * cz, mw * cz - mz * sz};
}

}  // namespace

void Hanged::Start() {
    // A tile shown with no camera around it keeps the figure still.
    if (GameObject* cam = world().FindWithTag("MainCamera")) cameraTransform = &cam->transform();
}

void Hanged::Update() {
    if (!cameraTransform) return;
    // Only the picture sees the swing: it moves the figure across and up, never along the corridor,
    // so the moment it is behind the camera is the same whether or not it has swung yet.
    if (held_ == kHeld) PoseNow();
    frames_[held_++] = {world().time().realtimeSinceStartup, world().time().deltaTime};
    PoseLater();
    SelfDestruct();
}

void Hanged::Swing(const Moment& m) {
    const float R = static_cast<float>(m.clock);
    Transform& t = transform();
    const float p = Mathf::Lerp(t.rotation().x, 0, 2.5f * m.dt);
    const float s = std::sin(R);
    t.SetRotation(PitchYawRoll(p, 180 + 30 * s, -3 * s));
    Vector3 pos = t.position();
    t.SetPosition({pos.x - 0.0025f * s, Mathf::Lerp(pos.y, 0, 5 * m.dt), pos.z});
}

void Hanged::MakePose() {
    // Put away by its tile's rack or by itself, it is not drawn again before the rack lays it afresh
    // at its authored place: its swing so far would never be seen.
    const Transform* tile = transform().parent();
    const bool relaid = tile && tile->gameObject().GetComponent<PropRack>();
    if (gameObject().activeInHierarchy() || !relaid)
        for (size_t i = 0; i < held_; ++i) Swing(frames_[i]);
    held_ = 0;
}

void Hanged::SelfDestruct() {
    if (transform().position().z < cameraTransform->position().z) gameObject().SetActive(false);
}

}  // namespace dl
