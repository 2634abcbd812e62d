#pragma once
// The sounds of the run, the track and the menu; each monster kind brings its own from its folder.
// Each is made by code the first time MakeSounds (monsters/AllClips.h) runs; until then, as in
// headless runs, a clip is only its name and its length in seconds.
#include <span>
#include <vector>

#include "engine/Audio.h"
#include "sound/MadeClip.h"

namespace dl::clips {

// Runner.
extern const MadeClip kRunTrack;   // the first track, looping while running
extern const MadeClip kHeartbeat;  // the second track, muted whenever the runner stops
// The score's layers over the first track, brought in as the level goes on (run/ScoreLayers.h).
extern const MadeClip kRunStrings;
extern const MadeClip kRunDrums;
extern const MadeClip kFatalHit;
extern const MadeClip kHit;
extern const MadeClip kEndTrack;     // replaces the first track at the end of the level
extern const MadeClip kUnusedSting;  // the slot the runner does not play

// Track.
extern const MadeClip kDoorCreak;
extern const MadeClip kDoorLock;     // the lanes lock at the line before the door
extern const MadeClip kMonstersOut;  // the door lets the monsters out
extern const MadeClip kLaneClear;    // a wave passed in a right lane
extern const MadeClip kCoinPickup;
extern const MadeClip kMedkitPickup;

// Menu.
extern const MadeClip kRunStart;
extern const MadeClip kClick;
extern const MadeClip kPackOpen;
extern const MadeClip kPageTurn;
extern const MadeClip kMenuTheme;
extern const MadeClip kPackClose;  // the pack screen closing

// A menu controller's clips, in its order: run start, navigation, pack opening, page switch.
inline std::vector<const AudioClip*> MenuClips() {
    return {&kRunStart, &kClick, &kPackOpen, &kPageTurn};
}

// Every clip above, for the list of every clip.
std::span<const MadeClip* const> SceneClips();

}  // namespace dl::clips
