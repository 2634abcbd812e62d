/*
 * Turns complexity into a letter count and fills a freshly drawn lane pattern.
 */
#include "tasks/SymbolGenerator.h"

#include "engine/Math.h"

namespace dl {

void SymbolGenerator::Generate(int complexity) {
    complexity = Mathf::Clamp(complexity, 0, 9);
    DrawPattern();
    // Complexity 0 and 1 give a single letter, so lastOnly must point the change at position 0.
    MakeStringTask(complexity / 2 + 1, complexity < 2);
}

}  // namespace dl
