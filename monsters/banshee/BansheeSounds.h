#pragma once
// The banshee's clips, made with every other clip at start-up (monsters/AllClips.h): its approach, which
// loops while it is out, and its strike.
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kBansheeMoan;
extern const MadeClip kBansheeWail;

// Both, for the list of every clip.
extern const MadeClip* const kBansheeSounds[2];

}  // namespace dl::clips
