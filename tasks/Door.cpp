#include "tasks/Door.h"

#include "corridor/Runner.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tasks/EnemyGenerator.h"

namespace dl {

namespace {
constexpr float kVolume = 0.3f;
// Past this score the doors stop sending monsters.
constexpr float kLastSpawnScore = 100;
}  // namespace

void Door::Start() {
    anim = GetComponent<Animator>();
    // Every door locks the lanes when it first appears, reached or not.
    if (Runner* runner = Runner::Instance.get()) runner->LockLanes();
}

void Door::OnEnable() {
    if (anim) anim->SetInteger("start", 0);
    played = false;
}

void Door::OnTriggerEnter(Collider&) {
    if (played) return;
    if (Runner* runner = Runner::Instance.get()) runner->LockLanes();
    if (playSound) {
        world().audio().PlayClipAtPoint(clip, transform().position(), kVolume);
        if (anim) anim->SetInteger("start", 1);
    }
    played = true;
}

void Door::Create(int) {
    Runner* runner = Runner::Instance.get();
    EnemyGenerator* spawner = EnemyGenerator::Instance.get();
    if (!runner || !spawner) return;
    // Written either way, so a late door also withdraws a request still pending.
    spawner->generate = runner->s < kLastSpawnScore;
}

}  // namespace dl
