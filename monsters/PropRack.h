#pragma once
// The props a pooled tile carries. Props put themselves away once passed; each time the tile is
// laid again they are put back where they were authored, so every segment has its scenery. (The
// track switches a tile off once it is 40 behind, well before it lays it again.)
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class GameObject;

class PropRack : public Component {
public:
    PropRack() { runsUpdate_ = false; }

    // Authored: the props, children of this object. Their places are taken at creation.
    std::vector<GameObject*> props;

    void Awake() override;
    void OnEnable() override;

private:
    struct Place {
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Place> places_;
};

}  // namespace dl
