#include "props/PickupSound.h"

#include <cmath>

#include "corridor/Lanes.h"
#include "corridor/Runner.h"
#include "engine/Audio.h"
#include "engine/World.h"

namespace dl {

void PickupSound::OnDisable() {
    const Runner* runner = Runner::Instance.get();
    if (!clip || !runner || !runner->gameObject().activeInHierarchy()) return;
    const Vector3 at = transform().position(), rig = runner->transform().position();
    // Touching: in the runner's lane and within a stride of it. The rest of its kind lie a lane
    // away or far down the corridor.
    if (std::fabs(at.x - rig.x) < lanes::kWidth / 2 && std::fabs(at.z - rig.z) < 2)
        world().audio().PlayClipAtPoint(clip, at, 1);
}

}  // namespace dl
