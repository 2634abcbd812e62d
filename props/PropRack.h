#pragma once
// The props a pooled tile carries. They come out when the runner draws near the tile, each time the
// tile is laid, at the places where they were authored, and are put away once the runner has left
// the tile behind; on the way, the props put themselves away as their own rules say. Scenery no one
// can see so takes no steps.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class GameObject;

class PropRack : public Component {
public:
    // Authored: the props, children of this object, and the stretch of the tile, along z from the
    // tile's own place, in which the runner (its sampled camPos) has them out.
    std::vector<GameObject*> props;
    float outFrom = 0, outTo = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(bool on);
    // Out of line: a frame in which the props neither come out nor go away saves no registers.
    [[gnu::noinline]] void MoveOn();

    struct Place {
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Place> places_;
    enum class Stage { Waiting, Out, Done } stage_ = Stage::Waiting;
};

}  // namespace dl
