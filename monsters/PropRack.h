#pragma once
// The props a pooled tile carries. Props put themselves away once passed; each time the tile is
// laid again (moved while still active, or enabled anew) they are put back where they were
// authored, so every segment has its scenery.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class GameObject;

class PropRack : public Component {
public:
    // Authored: the props, children of this object. Their places are taken at creation.
    std::vector<GameObject*> props;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void PutBack();

    struct Place {
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Place> places_;
    Vector3 laidAt_;
};

}  // namespace dl
