#include "tasks/IGenerator.h"

namespace dl {

int ComplexityAt(float) { return 0; }

}  // namespace dl
