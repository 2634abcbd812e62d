/*
 * Runs in two phases on the game clock. While the drawn time lasts it advances hidden, and the
 * runner is slowed and then stopped; afterwards it is pulled up ahead of the rig and shown, until
 * its lane offset retires it.
 */
#include "monsters/sirenhead/Sirenhead.h"

#include "corridor/Runner.h"
#include "engine/World.h"

namespace dl {

void Sirenhead::Awake() {
    r.Find(gameObject());
    asr = GetComponent<AudioSource>();
}

void Sirenhead::OnEnable() {
    r.SetVisible(false);
    Vector3 p = transform().position();
    SetPosition({p.x, -1.92f, p.z + 7});
    Face({0, 180, 0});
    asr->clip = clips.at(0);
    time = Clock();
    asr->Play();
    tt = static_cast<float>(world().random().Range(3, 6));
}

void Sirenhead::Update() {
    const double t = Clock() - time;
    // The heartbeat silent while it is out.
    const bool leaving = LaneOffset() > 0.5f;
    MuteTrack(1, !leaving);
    if (leaving) Retire();  // the rest of the step still runs in this frame
    if (t > 0 && t < tt) {
        Move({0, 0, -0.5f});
        FadeAmbient(0.01f, 0.02f);
        if (t > 1 && t < 2)
            EaseRunnerToStop(0.5f);
        else if (t > 2)
            StopRunner();
    } else {
        Vector3 p = transform().position();
        // Each update closes 30% of the gap, so 3.6 away becomes 2.52.
        SetPosition({p.x, p.y, Mathf::Lerp(p.z, Rig().z + 1.4f, 0.3f)});
        // Visibility doubles as the mark that the reveal is done, so its clip starts once;
        // OnEnable hides the model again.
        if (!r.visible()) {
            asr->clip = clips.at(1);
            asr->Play();
            r.SetVisible(true);
        }
        FadeAmbient(0.29f, 0.5f);
    }
}

}  // namespace dl
