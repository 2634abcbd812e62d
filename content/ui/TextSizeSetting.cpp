/*
 * Scales the scene's texts to the stored step. TextSizes records the sizes at Start, and the
 * switch then tells it each new step.
 */
#include "content/ui/TextSizeSetting.h"

#include <string>

#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "meta/Settings.h"

namespace dl {

void TextSizes::Start() {
    // Texts created after this are not in the list and keep their own size.
    for (const auto& o : world().objects())
        if (UIText* t = o->GetComponent<UIText>()) texts_.push_back({t, t->fontSize});
    Apply(settings::TextSize(world().prefs()));
}

void TextSizes::Apply(int step) {
    // Normal leaves every size exactly as it was authored.
    if (step == applied_) return;
    // Scaling starts from the authored size each time, so repeated steps never compound.
    applied_ = step;
    const float scale = settings::TextScale(step);
    for (const Authored& a : texts_)
        if (UIText* t = a.text.get()) t->fontSize = a.size * scale;
}

void TextSizeSetting::Start() {
    Show();
}

void TextSizeSetting::Toggle() {
    const int step = settings::NextTextSize(world().prefs());
    if (sizes) sizes->Apply(step);
    Show();
}

void TextSizeSetting::Show() {
    if (label)
        label->text = std::string("Text ") + settings::TextSizeName(settings::TextSize(world().prefs()));
}

namespace content {

TextSizeSetting& AddTextSizeSetting(GameObject& parent, Vector2 pos) {
    TextSizeSetting& s = ui::Switch<TextSizeSetting>(parent, "TextSize", pos);
    // On a root object of its own, so hiding the settings page does not hide it.
    s.sizes = parent.world().CreateObject("TextSizes").AddComponent<TextSizes>();
    return s;
}

}  // namespace content

}  // namespace dl
