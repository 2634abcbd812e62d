#include "effects/ScreenFilter.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "run/SwipeController.h"
#include "tasks/ColorGenerator.h"
#include "tasks/NumberGenerator.h"
#include "tasks/SymbolGenerator.h"
#include "tasks/TextGenerator.h"

namespace dl {

Ref<ScreenFilter> ScreenFilter::Instance;

void ScreenFilter::Awake() {
    if (!Instance)
        Instance = this;
    else
        world().Destroy(gameObject());  // a duplicate still draws and installs, as it always has

    Random& random = world().random();
    lutIndex = random.Range(0, static_cast<int>(SourceLuts.size()));

    SwipeController* runner = SwipeController::Instance.get();
    if (!runner) return;  // the menu: only the grade
    TextMesh* task = runner->task;
    switch (lutIndex / 2) {
        case 0:
            runner->generator = std::make_unique<ColorGenerator>(random);
            if (task) task->text = "O";
            break;
        case 1:
            runner->generator = std::make_unique<NumberGenerator>(random);
            if (task) {
                task->text.clear();
                task->fontSize = 1;
            }
            break;
        case 2:
            runner->generator = std::make_unique<TextGenerator>(random);
            if (task) task->text.clear();
            break;
        case 3:
            runner->generator = std::make_unique<SymbolGenerator>(random);
            if (task) {
                task->text.clear();
                task->fontSize = 1;
            }
            break;
        default:
            break;  // more grades than task kinds: no generator
    }
}

}  // namespace dl
