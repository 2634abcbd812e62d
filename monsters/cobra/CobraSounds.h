#pragma once
// The cobra's clips, made with every other clip at start-up (monsters/AllClips.h).
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kCobraRattle;
extern const MadeClip kCobraStrike;

// Both, for the list of every clip.
extern const MadeClip* const kCobraSounds[2];

}  // namespace dl::clips
