/*
 * Turns complexity into a digit count and fills a freshly drawn lane pattern.
 */
#include "tasks/NumberGenerator.h"

#include "engine/Math.h"

namespace dl {

void NumberGenerator::Generate(int complexity) {
    complexity = Mathf::Clamp(complexity, 0, 9);
    DrawPattern();
    // Complexity 0 gives 2 digits, 6 and up give 5.
    MakeStringTask(Mathf::Clamp(complexity / 2 + 2, 2, 5), false);
}

}  // namespace dl
