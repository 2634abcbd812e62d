#include "run/SwipeController.h"

namespace dl {

Ref<SwipeController> SwipeController::Instance;

void SwipeController::Awake() {}
void SwipeController::Update() {}
void SwipeController::OnTriggerEnter(Collider&) {}
void SwipeController::FindDestination() {}
void SwipeController::HealthCheck() {}
Routine SwipeController::Tutorial() { co_return; }
void SwipeController::Pause(bool, bool) {}
void SwipeController::Stop(bool) {}
Routine SwipeController::OpenPause() { co_return; }
void SwipeController::CloseContin() {}
Routine SwipeController::requireRate() { co_return; }

}  // namespace dl
