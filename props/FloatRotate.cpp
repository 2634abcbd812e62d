#include "props/FloatRotate.h"

#include <cmath>

#include "corridor/Runner.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

namespace {

// fmod(a, 360) without the division loop for a turn just past a full one, where a - 360 is exact:
// the same value to the last bit.
float Wrap360(float a) {
    if (a >= 0 && a < 360) return a;
    if (a >= 360 && a < 720) return a - 360;
    return std::fmod(a, 360.0f);
}

}  // namespace

void FloatRotate::Update() {
    // A tile shown on its own, with no run around it, keeps its props still.
    if (!Runner::Instance) return;
    Transform& t = transform();
    const Vector3 p = t.position();
    // Three degrees a frame, whatever the frame rate. The yaw is kept rather than read back from the
    // orientation, unless something else has turned the object since. A turn still waiting to be
    // drawn is compared as it will read once written.
    if (!posePending()) {
        if (!(t.rotation() == spun_)) yaw_ = t.eulerAngles().y;
    } else if (const Transform* parent = t.parent();
               parent && !(parent->rotation() == Quaternion::identity())) {
        const Quaternion waiting = Quaternion::AngleAxis(yaw_, {0, 1, 0});
        const Quaternion above = parent->rotation();
        const Quaternion shown = above * (Quaternion{-above.x, -above.y, -above.z, above.w} * waiting);
        if (!(shown == waiting)) yaw_ = shown.eulerAngles().y;
    }  // under an unturned parent the turn reads back as written, zeros aside, which compare equal
    yaw_ = Wrap360(yaw_ + 3);
    posedClock_ = world().time().realtimeSinceStartup;
    PoseLater();
    if (p.z - Runner::Instance->camPos.z < -2) gameObject().SetActive(false);
}

void FloatRotate::MakePose() {
    Transform& t = transform();
    const Vector3 p = t.position();
    t.SetPosition({p.x, 0.1f + 0.1f * static_cast<float>(std::sin(3 * posedClock_)), p.z});
    spun_ = Quaternion::AngleAxis(yaw_, {0, 1, 0});
    t.SetRotation(spun_);
}

}  // namespace dl
