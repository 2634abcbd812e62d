#include "monsters/slenderman/Slender.h"

#include <cmath>

#include "corridor/Runner.h"
#include "engine/PostProcessing.h"
#include "engine/World.h"

namespace dl {

void Slender::ResetFilter() {
    if (filter) {
        filter->Distortion = false;
        filter->PixelGlitch = 0;
        filter->LensDistortion = 0;
    }
}

void Slender::OnEnable() {
    aud = GetComponent<AudioSource>();
    Vector3 p = transform().position();
    SetPosition({p.x, 0, p.z});
    // Its shapes never change, so they are gathered once; the first enable is at creation.
    if (!rndr.found()) rndr.Find(gameObject());
    aud->Play();
}

void Slender::Update() {
    const Vector3 cam = runner().camPos;
    diff = transform().position().z - cam.z;
    rndr.SetVisible(diff >= 20 || diff < 2);
    Vector3 p = transform().position();
    if (diff > -5 && diff < 2 && std::fabs(cam.x - p.x) < 0.1f) SetPosition({p.x, -2.37f, cam.z + 0.85f});
    // The scene's screen filter, which the monsters see only as the engine's effects; it may come
    // into the scene after a pooled copy was made.
    if (!filter) filter = world().FindObjectOfType<PostProcessing>();
    if (diff > -5) {
        if (filter) {
            filter->Distortion = true;
            temp = Mathf::Clamp01(filter->LensDistortion + 0.01f);
            filter->LensDistortion = temp;
            filter->PixelGlitch = 4 * temp;
        }
    } else {
        ResetFilter();
        Retire();
    }
}

void Slender::OnDisable() {
    ResetFilter();
}

}  // namespace dl
