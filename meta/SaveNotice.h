#pragma once
// A discreet line at the edge of the screen that tells the player when their progress is at risk:
// the save could not be read (shown once, for a while), or saves are not reaching storage (until
// one does; each touch or key of the player's tries again). Sits on the plate under its text; shows nothing
// otherwise.
#include "engine/Component.h"

namespace dl {

class UIImage;
class UIText;

class SaveNotice : public Component {
public:
    static constexpr const char* kReadText =
        "Your save could not be read; it was kept aside. For help run: dreadlanes save show";
    static constexpr const char* kSaveText = "Progress is not being saved";

    void Awake() override;
    void Update() override;

private:
    UIText* text_ = nullptr;
    UIImage* plate_ = nullptr;
    const char* shown_ = nullptr;
};

}  // namespace dl
