#include "tasks/EnemyGenerator.h"

namespace dl {

Ref<EnemyGenerator> EnemyGenerator::Instance;

void EnemyGenerator::Awake() {}
void EnemyGenerator::Start() {}
void EnemyGenerator::Update() {}
void EnemyGenerator::DisableAll() {}
void EnemyGenerator::DisableItems(int) {}

}  // namespace dl
