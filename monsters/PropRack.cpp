/*
 * Notes each prop's local place once in Awake, then puts every prop back there and switches it on
 * at each OnEnable.
 */
#include "monsters/PropRack.h"

#include "engine/GameObject.h"

namespace dl {

void PropRack::Awake() {
    places_.clear();
    for (GameObject* p : props)
        places_.push_back({p->transform().localPosition(), p->transform().localRotation()});
}

void PropRack::OnEnable() {
    // Places are matched to props by index, so the list must not grow or change order after Awake.
    for (size_t i = 0; i < props.size(); ++i) {
        Transform& t = props[i]->transform();
        t.SetLocalPosition(places_[i].position);
        t.SetLocalRotation(places_[i].rotation);
        props[i]->SetActive(true);
    }
}

}  // namespace dl
