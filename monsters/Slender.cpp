/*
 * Drives the shared screen filter from its distance to camPos, building the distortion up each
 * frame until it is 5 behind. Retiring and disabling both clear the filter, so no distortion
 * outlives it.
 */
#include "monsters/Slender.h"

#include <cmath>

#include "effects/ScreenFilter.h"
#include "engine/World.h"
#include "track/Runner.h"

namespace dl {

namespace {

void ResetFilter() {
    if (ScreenFilter* f = ScreenFilter::Instance.get()) {
        f->Distortion = false;
        f->PixelGlitch = 0;
        f->LensDistortion = 0;
    }
}

}  // namespace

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
    // Repeated each frame while lined up within 0.1, it keeps pace 0.85 ahead of the camera, so it
    // falls behind once the runner moves aside.
    if (diff > -5 && diff < 2 && std::fabs(cam.x - p.x) < 0.1f) SetPosition({p.x, -2.37f, cam.z + 0.85f});
    ScreenFilter& f = *ScreenFilter::Instance;
    if (diff > -5) {
        f.Distortion = true;
        // Grows by 0.01 a frame and stops at 1; at 0.25 the glitch is 1.
        temp = Mathf::Clamp01(f.LensDistortion + 0.01f);
        f.LensDistortion = temp;
        f.PixelGlitch = 4 * temp;
    } else {
        ResetFilter();
        Retire();
    }
}

void Slender::OnDisable() {
    ResetFilter();
}

}  // namespace dl
