#include "props/Lookup.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

namespace {
constexpr float kReach = 2;  // of the figure from its place, with room to spare
}  // namespace

void Lookup::Start() {
    anim = GetComponent<Animator>();
    // A tile shown with no camera around it has no one to watch and draws no form.
    GameObject* cam = world().FindWithTag("MainCamera");
    if (!cam) return;
    cameraT = &cam->transform();
    type = world().random().Range(0, 3);
    anim->SetInteger("type", type);
}

void Lookup::Update() {
    if (!cameraT) return;
    // Turned so its forward axis points at the camera, then only yaw and roll kept. Looking along d
    // with the world's up leaves no roll, so what is kept is the yaw of d.
    Transform& t = transform();
    const Vector3 eye = cameraT->position(), at = t.position();
    // The turn is made from where the two stand alone, so one past the end of the fog, where it is
    // drawn in the fog's colour, can wait until it comes out of it.
    const RenderSettings& rs = world().renderSettings();
    if (rs.fog && at.z - eye.z > rs.fogEnd + kReach) return;
    const Vector3 d = eye - at;
    if (d.x == 0 && d.z == 0) return;
    // Nothing in play reads the figure's turn: it is made when the picture needs it.
    toward_ = d;
    PoseLater();
}

void Lookup::MakePose() {
    transform().SetRotation(
        Quaternion::AngleAxis(std::atan2(toward_.x, toward_.z) * Mathf::Rad2Deg, {0, 1, 0}));
}

}  // namespace dl
