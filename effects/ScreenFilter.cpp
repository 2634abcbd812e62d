#include "effects/ScreenFilter.h"

#include "corridor/Runner.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tasks/RunMode.h"

namespace dl {

Ref<ScreenFilter> ScreenFilter::Instance;

void ScreenFilter::Awake() {
    if (!Instance)
        Instance = this;
    else
        world().Destroy(gameObject());  // a duplicate still draws and installs, as it always has

    Random& random = world().random();
    lutIndex = random.Range(0, static_cast<int>(SourceLuts.size()));
    // The menu has no runner: only the grade.
    if (Runner* runner = Runner::Instance.get()) SelectRunMode(lutIndex, *runner, random);
}

}  // namespace dl
