#pragma once
// The settings, on a page of their own over the menu or the pause menu: the sound's volumes and
// mute, the colour assist, the calmer effects, the sounds' captions, full screen, the text size, the
// picture's quality and the run's keys, kept in the preferences.
namespace dl {

class GameObject;

namespace content {

// Hidden; `SettingsClose` hides it again.
GameObject& BuildSettingsPage(GameObject& parent);

}  // namespace content
}  // namespace dl
