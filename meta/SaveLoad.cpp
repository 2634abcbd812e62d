#include "meta/SaveLoad.h"

namespace dl {

Ref<SaveLoad> SaveLoad::Instance;

void SaveLoad::Awake() {}
void SaveLoad::Save() {}
void SaveLoad::Load() {}

}  // namespace dl
