#include "monsters/Lookup.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

void Lookup::Start() {
    anim = GetComponent<Animator>();
    // A tile shown with no camera around it has no one to watch and draws no form.
    GameObject* cam = world().FindWithTag("MainCamera");
    if (!cam) return;
    cameraT = &cam->transform();
    type = world().random().Range(0, 3);
    anim->SetInteger("type", type);
}

void Lookup::Update() {
    if (!cameraT) return;
    Transform& t = transform();
    t.LookAt(cameraT->position());
    const Vector3 e = t.eulerAngles();
    t.SetRotation(Quaternion::Euler(0, e.y, e.z));
}

}  // namespace dl
