#include "effects/ScreenFilter.h"

namespace dl {

Ref<ScreenFilter> ScreenFilter::Instance;

void ScreenFilter::Awake() {}

}  // namespace dl
