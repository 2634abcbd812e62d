#pragma once
// The text size of the settings page: small, normal or large, for every text of the scene's UI.
// Each text is drawn at its authored size times the step's scale, and a text that would no longer
// fit its rectangle shrinks to fit as before, so the layout holds at any window shape.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"

namespace dl {

// One a scene: takes every UI text's authored size once the scene is built, and scales them.
class TextSizes : public Component {
public:
    TextSizes() { runsUpdate_ = false; }
    void Start() override;
    void Apply(int step);

private:
    struct Authored {
        Ref<UIText> text;
        float size;
    };
    std::vector<Authored> texts_;
    int applied_ = 1;
};

class TextSizeSetting : public Component {
public:
    UIText* label = nullptr;
    TextSizes* sizes = nullptr;

    void Start() override;
    void Toggle();

private:
    void Show();
};

namespace content {
// The switch, a button named `TextSize`, centred at pos in parent; the scene's TextSizes with it.
TextSizeSetting& AddTextSizeSetting(GameObject& parent, Vector2 pos);
}  // namespace content

}  // namespace dl
