/*
 * Each enable draws a form that sets height and facing, and Update moves it by that form: both bob
 * on the real clock, form 0 also closes in, and form 1 turns.
 */
#include "monsters/jeerachi/Jeerachi.h"

#include <cmath>

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Jeerachi::OnEnable() {
    type = world().random().Range(0, 2);
    Vector3 p = transform().position();
    if (type == 0) {
        SetPosition({p.x, -1, p.z});
        Face({20, 180, 0});
    } else {
        SetPosition({p.x, 0, p.z});
        Face({0, 0, 0});
    }
}

void Jeerachi::Update() {
    diff = DistanceAhead();
    // Runs between -0.14 and -0.06, one bob in about 1.6 seconds, and replaces the height OnEnable
    // set.
    const float h = 0.04f * static_cast<float>(std::sin(4 * RealClock())) - 0.1f;
    Vector3 p = transform().position();
    if (type == 1) {
        SetPosition({p.x, h, p.z});
        // Turned away until the runner is half a second off; then it turns round from there.
        const float yaw = diff < 0.5f * runner().forwardSpeed
                              ? Mathf::LerpAngle(transform().eulerAngles().y, 180, 0.2f)
                              : 0.0f;
        // Once near, each frame closes a fifth of the angle left: 0, 36, 64.8 and on towards 180.
        Face({0, yaw, 0});
    } else if (type == 0) {
        SetPosition({p.x, h, p.z - 3 * DeltaTime()});
    }
    if (diff < -20) Retire();
}

}  // namespace dl
