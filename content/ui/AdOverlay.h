#pragma once
// The ad network's full-screen advert, drawn over everything: a house advert for the game (one of
// its monster cards and a line of text) with the network's countdown and close button. The
// network decides what shows and for how long; this only draws it and passes the taps back.
#include "engine/AdService.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UI.h"

namespace dl {

class World;

namespace content {

class AdOverlay : public Component {
public:
    GameObject* panel = nullptr;
    GameObject* close = nullptr;
    UIImage* card = nullptr;
    UIText* cardName = nullptr;
    UIText* line = nullptr;
    UIText* countdown = nullptr;

    void Start() override;
    void Update() override;

    // On a canvas of its own, built last so it lies over the rest of the scene's UI.
    static AdOverlay& Build(World& world);

private:
    void Fill(const AdShowing& s);

    IAdScreen* screen_ = nullptr;
    int shownType_ = 0, shownCreative_ = -1, shownSeconds_ = -1;
};

}  // namespace content
}  // namespace dl
