#pragma once
// The wendigo's clips, made with every other clip at start-up (monsters/AllClips.h): its approach, which
// loops while it is out, and its strike.
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kWendigoBreath;
extern const MadeClip kWendigoScreech;

// Both, for the list of every clip.
extern const MadeClip* const kWendigoSounds[2];

}  // namespace dl::clips
