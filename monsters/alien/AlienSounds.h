#pragma once
// The alien's clips, made with every other clip at start-up (monsters/AllClips.h): its approach, which
// loops while it is out, and its strike.
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kAlienChitter;
extern const MadeClip kAlienLunge;

// Both, for the list of every clip.
extern const MadeClip* const kAlienSounds[2];

}  // namespace dl::clips
