/*
 * Places the spider on one of four surfaces and crawls it forward until its distance ahead falls
 * below a multiple of the runner's speed. It then starts the attack and drops to the lane, with
 * each crawling step refreshing the landing depth the drop will use.
 */
#include "monsters/tarantul/Tarantul.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

namespace {

struct Placement {
    float dx, y, roll;
};
// Floor, left wall, right wall, ceiling.
constexpr Placement kPlacements[] = {{0, 0, 0}, {-0.8f, 1.7f, 105}, {0.58f, 1.8f, 255}, {0, 2.5f, 180}};

}  // namespace

void Tarantul::Awake() {
    animator = GetComponent<Animator>();
    asr = GetComponent<AudioSource>();
}

void Tarantul::OnEnable() {
    type = world().random().Range(0, 4);
    backVector = {0, 0, -8};
    Vector3 p = transform().position();
    // Taken before the wall offset is added, so the drop returns to the lane's own x.
    destinationx = p.x;
    const Placement& at = kPlacements[type];
    SetPosition({p.x + at.dx, at.y, p.z});
    Face({0, 180, at.roll});
    asr->clip = clips.at(0);
    asr->loop = true;
    asr->Play();
}

void Tarantul::Update() {
    diff = DistanceAhead();
    const float v = runner().forwardSpeed;
    Vector3 p = transform().position();
    // The thresholds scale with speed: at 10 it crawls from 12 up, attacks from 11 to 12 and drops
    // below 11.
    if (diff < 1.1f * v) {
        SetPosition({Mathf::Lerp(p.x, destinationx, 0.15f), Mathf::Lerp(p.y, 0.5f, 0.15f),
                     Mathf::Lerp(p.z, destinationz, 0.075f)});
        Face({-20, 180, Mathf::LerpAngle(transform().rotation().eulerZ(), angleZ, 0.2f)});
    } else if (diff < 1.2f * v) {
        animator->SetInteger("atack", 1);
    } else {
        destinationz = p.z - 5;
        Move(backVector);
    }
    if (diff < -20) Retire();
}

void Tarantul::PlaySound(int) {
    asr->clip = clips.at(1);
    asr->loop = false;
    asr->Play();
}

}  // namespace dl
