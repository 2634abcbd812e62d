#pragma once
// The clown's clips, made with every other clip at start-up (monsters/AllClips.h).
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kClownWalk;
extern const MadeClip kClownLaugh;  // played by the clown's animation
extern const MadeClip kClownScream;

// All three, for the list of every clip.
extern const MadeClip* const kPennywiseSounds[3];

}  // namespace dl::clips
