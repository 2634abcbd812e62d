#pragma once
// The titan's clips, made with every other clip at start-up (monsters/AllClips.h): its approach, which
// loops while it is out, and its strike.
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kTitanSteps;
extern const MadeClip kTitanBellow;

// Both, for the list of every clip.
extern const MadeClip* const kTitanSounds[2];

}  // namespace dl::clips
