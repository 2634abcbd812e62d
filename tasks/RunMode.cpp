/*
 * Picks a generator from half the grade index, stores it in the runner and readies the task mesh,
 * when there is one, for that kind. Each generator keeps a reference to the random source, so the
 * source must outlive it.
 */
#include "tasks/RunMode.h"

#include <memory>

#include "corridor/Runner.h"
#include "engine/Random.h"
#include "tasks/ColorGenerator.h"
#include "tasks/NumberGenerator.h"
#include "tasks/SymbolGenerator.h"
#include "tasks/TextGenerator.h"

namespace dl {

void SelectRunMode(int32_t lutIndex, Runner& runner, Random& random) {
    TextMesh* task = runner.task;
    // Integer division pairs the grades: 4 and 5 both give 2, the phrases, and 8 gives 4, which
    // matches no case.
    switch (lutIndex / 2) {
        case 0:
            runner.generator = std::make_unique<ColorGenerator>(random);
            if (task) task->text = "O";
            break;
        case 1:
            runner.generator = std::make_unique<NumberGenerator>(random);
            if (task) {
                task->text.clear();
                task->fontSize = 1;
            }
            break;
        case 2:
            runner.generator = std::make_unique<TextGenerator>(random);
            if (task) task->text.clear();
            break;
        case 3:
            runner.generator = std::make_unique<SymbolGenerator>(random);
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
