#pragma once
// The colours of the corridor, the materials the monsters share and the UI, in one place so the mood
// stays consistent.
#include "engine/Math.h"

namespace dl::palette {

// Corridor: damp concrete under a sick light, fading to near black.
constexpr Color kFog{0.015f, 0.012f, 0.02f, 1};
// The grey the scares darken from and return to.
constexpr Color kAmbient{0.29f, 0.29f, 0.29f, 1};
constexpr Color kFloor{0.22f, 0.21f, 0.2f, 1};
constexpr Color kLaneLine{0.45f, 0.42f, 0.3f, 1};
constexpr Color kWall{0.3f, 0.29f, 0.27f, 1};
constexpr Color kCeiling{0.14f, 0.13f, 0.13f, 1};
constexpr Color kLamp{1.0f, 0.86f, 0.6f, 1};
constexpr Color kGate{0.35f, 0.06f, 0.05f, 1};
constexpr Color kGateBanner{0.75f, 0.1f, 0.08f, 1};
constexpr Color kDoor{0.28f, 0.2f, 0.14f, 1};
constexpr Color kDoorFrame{0.18f, 0.16f, 0.15f, 1};
constexpr Color kLockLine{0.9f, 0.6f, 0.1f, 1};  // amber while open; red once locked (DoorCue)
constexpr Color kGlare{1.0f, 0.12f, 0.06f, 1};
constexpr Color kExit{1, 1, 1, 1};

// Scenery props.
constexpr Color kRope{0.45f, 0.38f, 0.25f, 1};
constexpr Color kHangedCloth{0.38f, 0.36f, 0.33f, 1};
constexpr Color kHangedSkin{0.78f, 0.76f, 0.72f, 1};
constexpr Color kWatcherGown{0.82f, 0.8f, 0.76f, 1};
constexpr Color kPaleGlow{0.1f, 0.1f, 0.1f, 1};

// The task banner in front of the camera.
constexpr Color kBanner{0.05f, 0.04f, 0.05f, 0.85f};

// Pickups.
constexpr Color kCoin{1.0f, 0.78f, 0.12f, 1};
constexpr Color kMedkit{0.95f, 0.95f, 0.92f, 1};
constexpr Color kMedCross{0.85f, 0.05f, 0.05f, 1};

// Monster materials shared by several kinds, or with the icon and the help page; the colours of one
// kind alone are in its model file.
constexpr Color kBone{0.9f, 0.88f, 0.8f, 1};
constexpr Color kBlack{0.03f, 0.03f, 0.04f, 1};
constexpr Color kBlood{0.6f, 0.02f, 0.02f, 1};
constexpr Color kEyeGlow{1.0f, 0.9f, 0.2f, 1};
constexpr Color kSuit{0.04f, 0.04f, 0.05f, 1};
constexpr Color kPale{0.96f, 0.96f, 0.97f, 1};
constexpr Color kSpiderHair{0.5f, 0.35f, 0.2f, 1};

// UI.
constexpr Color kUiText{0.95f, 0.92f, 0.88f, 1};
constexpr Color kUiTextFaint{0.88f, 0.85f, 0.82f, 1};
constexpr Color kUiInk{0.1f, 0.07f, 0.05f, 1};         // dark text on light plates
constexpr Color kUiPlate{0.04f, 0.03f, 0.04f, 0.75f};  // under light text over the corridor
constexpr Color kUiDim{0, 0, 0, 0.65f};
constexpr Color kUiHit{0.9f, 0.02f, 0.02f, 0};
constexpr Color kUiDark{0, 0, 0, 0};
constexpr Color kUiPanel{0.1f, 0.08f, 0.09f, 0.92f};
constexpr Color kUiButton{0.45f, 0.07f, 0.06f, 1};
constexpr Color kUiButtonQuiet{0.22f, 0.2f, 0.2f, 1};
constexpr Color kUiHealthBack{0.16f, 0.05f, 0.05f, 1};
constexpr Color kUiHealth{0.8f, 0.08f, 0.06f, 1};
constexpr Color kUiBronze{0.8039216f, 0.4980392f, 0.1960784f, 1};
constexpr Color kUiSilver{0.7529412f, 0.7529412f, 0.7529412f, 1};
constexpr Color kUiGold{1, 0.8431373f, 0, 1};
constexpr Color kUiEnding{0.96f, 0.95f, 0.93f, 1};
constexpr Color kUiEndingText{0.1f, 0.08f, 0.08f, 1};
// The ad network's full-screen advert and the store's purchase sheet.
constexpr Color kAdBackground{0.02f, 0.015f, 0.03f, 1};
constexpr Color kSheetPage{0.1f, 0.08f, 0.09f, 1};
constexpr Color kSheet{0.93f, 0.92f, 0.9f, 1};
constexpr Color kSheetText{0.08f, 0.08f, 0.1f, 1};
constexpr Color kSheetButton{0.1f, 0.45f, 0.2f, 1};
constexpr Color kMenuBackground{0.03f, 0.02f, 0.03f, 1};

}  // namespace dl::palette
