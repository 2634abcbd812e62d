#include "monsters/FloatRotate.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "track/Runner.h"

namespace dl {

void FloatRotate::Update() {
    // A tile shown on its own, with no run around it, keeps its props still.
    if (!Runner::Instance) return;
    Transform& t = transform();
    Vector3 p = t.position();
    const double R = world().time().realtimeSinceStartup;
    t.SetPosition({p.x, 0.1f + 0.1f * static_cast<float>(std::sin(3 * R)), p.z});
    // Three degrees a frame, whatever the frame rate. The yaw is kept rather than read back from the
    // orientation, unless something else has turned the object since.
    if (!(t.rotation() == spun_)) yaw_ = t.eulerAngles().y;
    yaw_ = std::fmod(yaw_ + 3, 360.0f);
    spun_ = Quaternion::AngleAxis(yaw_, {0, 1, 0});
    t.SetRotation(spun_);
    if (p.z - Runner::Instance->camPos.z < -2) gameObject().SetActive(false);
}

}  // namespace dl
