#include "tasks/Door.h"

namespace dl {

void Door::Start() {}
void Door::OnEnable() {}
void Door::OnTriggerEnter(Collider&) {}
void Door::Create(int) {}

}  // namespace dl
