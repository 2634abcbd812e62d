#include "monsters/Lookup.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

void Lookup::Start() {
    anim = GetComponent<Animator>();
    GameObject* cam = world().FindWithTag("MainCamera");
    if (!cam) throw std::logic_error("a watching figure needs a camera tagged MainCamera");
    cameraT = &cam->transform();
    type = world().random().Range(0, 3);
    anim->SetInteger("type", type);
}

void Lookup::Update() {
    Transform& t = transform();
    t.LookAt(cameraT->position());
    const Vector3 e = t.eulerAngles();
    t.SetRotation(Quaternion::Euler(0, e.y, e.z));
}

}  // namespace dl
