#pragma once
// Every sound the scenes use. Each is made by code (content/Clips.cpp) the first time MakeSounds
// runs; until then, as in headless runs, a clip is only its name and its length in seconds.
#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace dl::clips {

// Runner.
extern const AudioClip kRunTrack;   // the first track, looping while running
extern const AudioClip kHeartbeat;  // the second track, muted whenever the runner stops
extern const AudioClip kFatalHit;
extern const AudioClip kHit;
extern const AudioClip kEndTrack;     // replaces the first track at the end of the level
extern const AudioClip kUnusedSting;  // the slot the runner does not play

// Track.
extern const AudioClip kDoorCreak;
extern const AudioClip kDoorLock;     // the lanes lock at the line before the door
extern const AudioClip kMonstersOut;  // the door lets the monsters out
extern const AudioClip kLaneClear;    // a wave passed in a right lane
extern const AudioClip kCoinPickup;
extern const AudioClip kMedkitPickup;

// Monsters.
extern const AudioClip kCobraRattle;
extern const AudioClip kCobraStrike;
extern const AudioClip kSlenderStatic;  // on the figure's own source, from its enable
extern const AudioClip kSharkSplash;    // the shark's second source, played by its animation
extern const AudioClip kSpiderSkitter;  // the crawl, looped
extern const AudioClip kSpiderHiss;     // the drop
extern const AudioClip kSirenCall;      // the creeping approach
extern const AudioClip kSirenReveal;
extern const AudioClip kMumFlash;   // each flash that brings the figure closer
extern const AudioClip kMumScream;  // the last flash
extern const AudioClip kClownWalk;
extern const AudioClip kClownLaugh;  // played by the clown's animation
extern const AudioClip kClownScream;

// Menu.
extern const AudioClip kRunStart;
extern const AudioClip kClick;
extern const AudioClip kPackOpen;
extern const AudioClip kPageTurn;
extern const AudioClip kMenuTheme;
extern const AudioClip kPackClose;  // the pack screen closing

// A menu controller's clips, in its order: run start, navigation, pack opening, page switch.
inline std::vector<const AudioClip*> MenuClips() {
    return {&kRunStart, &kClick, &kPackOpen, &kPageTurn};
}

// Every clip above.
std::vector<const AudioClip*> All();
// The clip of that name, or null.
const AudioClip* ByName(std::string_view name);
// Makes the sound of every clip, once for the process (several threads at a time); later calls do
// nothing. Returns the milliseconds it took, 0 when the sounds were already made.
double MakeSounds();

}  // namespace dl::clips
