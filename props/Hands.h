#pragma once
// Hands on the walls that grope as fast as the runner goes, and freeze when it stands.
#include "engine/Animator.h"
#include "engine/Component.h"

namespace dl {

class Hands : public Component {
public:
    Animator* animator = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace dl
