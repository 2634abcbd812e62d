#include "props/PropRack.h"

#include "corridor/Runner.h"
#include "engine/GameObject.h"

namespace dl {

void PropRack::Awake() {
    places_.clear();
    for (GameObject* p : props)
        places_.push_back({p->transform().localPosition(), p->transform().localRotation()});
}

void PropRack::OnEnable() {
    // The track switches a tile off once it is 40 behind, well before it lays it again.
    stage_ = Stage::Waiting;
    Show(false);
}

void PropRack::Update() {
    const Runner* r = Runner::Instance.get();
    if (!r) return;  // a tile shown with no run around it stays bare
    const float at = r->camPos.z - transform().position().z;
    if ((stage_ == Stage::Waiting && at >= outFrom) || (stage_ == Stage::Out && at > outTo)) MoveOn();
}

void PropRack::MoveOn() {
    if (stage_ == Stage::Waiting) {
        for (size_t i = 0; i < props.size(); ++i) {
            Transform& t = props[i]->transform();
            t.SetLocalPosition(places_[i].position);
            t.SetLocalRotation(places_[i].rotation);
        }
        stage_ = Stage::Out;
        Show(true);
    } else {
        stage_ = Stage::Done;
        Show(false);
        // Out of the frame until the tile is laid again, so a step never finds the rack done.
        SkipUpdatesUntilEnabled();
    }
}

void PropRack::Show(bool on) {
    for (GameObject* p : props)
        if (p->activeSelf() != on) p->SetActive(on);
}

}  // namespace dl
