#pragma once
// Bobs and spins a floating thing, and puts it away once the runner has passed it.
#include "engine/Component.h"

namespace dl {

class FloatRotate : public Component {
public:
    void Update() override;
};

}  // namespace dl
