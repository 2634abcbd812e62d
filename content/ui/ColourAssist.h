#pragma once
// The colour assist switch of the settings page: kept by the rules of meta/Settings.h, read back as
// the tiles read it (tasks/HueMark.h), and put at once on the lane labels of every tile and on the
// runner's task text.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class World;

class ColourAssist : public Component {
public:
    UIText* label = nullptr;

    void Start() override;
    void Toggle();

    // The stored choice onto the scene's tiles, pooled ones too, and onto a colour task on show.
    static void Apply(World& world);

private:
    void Show();
};

namespace content {
// The switch, a button named `ColourAssist`, centred at pos in parent.
ColourAssist& AddColourAssist(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
