#pragma once
// A hanging figure that swings and sways, and is put away once it is behind the camera.
#include <array>
#include <cstddef>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace dl {

class Hanged : public Component {
public:
    Transform* cameraTransform = nullptr;

    void Start() override;
    void Update() override;
    void SelfDestruct();
    // The swing of the frames since it was last drawn, one frame after another.
    void MakePose() override;

private:
    // Each frame's swing goes on from the last one's, so every frame is kept until it is drawn; a
    // longer wait (a paused run left on screen) swings them then.
    struct Moment {
        double clock;
        float dt;
    };
    static constexpr size_t kHeld = 1024;
    void Swing(const Moment& m);

    std::array<Moment, kHeld> frames_;
    size_t held_ = 0;
};

}  // namespace dl
