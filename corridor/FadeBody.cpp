/*
 * Reports this object to the main camera's NearFade whenever it is enabled; without either,
 * nothing happens.
 */
#include "corridor/FadeBody.h"

#include "corridor/NearFade.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

void FadeBody::OnEnable() {
    if (const Camera* cam = world().mainCamera())
        if (NearFade* fade = cam->GetComponent<NearFade>()) fade->Woke(gameObject());
}

}  // namespace dl
