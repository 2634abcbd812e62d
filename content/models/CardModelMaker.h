#pragma once
// Builds the scene's card models the first time the object it sits on is shown: the shop screen,
// under which every card picture is drawn. A start that never opens the shop builds none of them.
#include "engine/Component.h"

namespace dl {

class CardModelMaker : public Component {
public:
    CardModelMaker() { runsUpdate_ = false; }
    void OnEnable() override;

private:
    bool made_ = false;
};

}  // namespace dl
