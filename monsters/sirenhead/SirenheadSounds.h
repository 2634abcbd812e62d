#pragma once
// The siren's clips, made with every other clip at start-up (monsters/AllClips.h).
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kSirenCall;  // the creeping approach
extern const MadeClip kSirenReveal;

// Both, for the list of every clip.
extern const MadeClip* const kSirenheadSounds[2];

}  // namespace dl::clips
