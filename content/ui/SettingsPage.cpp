/*
 * Stacks the settings controls down one page and returns it hidden, so the caller decides when it
 * shows.
 */
#include "content/ui/SettingsPage.h"

#include "art/Palette.h"
#include "content/ui/CaptionsSetting.h"
#include "content/ui/ColourAssist.h"
#include "content/ui/FullScreenSetting.h"
#include "content/ui/KeySettings.h"
#include "content/ui/QualitySetting.h"
#include "content/ui/ReducedEffectsSetting.h"
#include "content/ui/SoundSettings.h"
#include "content/ui/TextSizeSetting.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"

namespace dl::content {

GameObject& BuildSettingsPage(GameObject& parent) {
    using namespace ui;
    namespace pal = palette;
    constexpr Vector2 kCentre{0.5f, 0.5f};
    // Opaque: the buttons underneath must not read through it.
    GameObject& page = Cover(parent, "SettingsPage", pal::kMenuBackground);
    Text(page, "SettingsTitle", "Settings", kCentre, {0, 620}, {900, 140}, 90, pal::kUiText);
    // The sound box is 420 high, so around 340 it spans 550 down to 130. The rows below step by
    // 125, which leaves 15 between switches 110 high.
    AddSoundSettings(page, {0, 340});
    AddColourAssist(page, {0, 70});
    AddReducedEffectsSetting(page, {0, -55});
    AddCaptionsSetting(page, {0, -180});
    AddFullScreenSetting(page, {0, -305});
    AddTextSizeSetting(page, {0, -430});
    AddQualitySetting(page, {0, -555});
    AddKeySettings(page, {0, -680});
    // The handler keeps a plain pointer to the page; the button is the page's own child.
    GameObject* self = &page;
    Button(page, "SettingsClose", "Back", kCentre, {0, -835}, {620, 150}, pal::kUiButtonQuiet,
           [self] { self->SetActive(false); });
    page.SetActive(false);
    return page;
}

}  // namespace dl::content
