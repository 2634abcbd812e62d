#pragma once
// The spider's clips, made with every other clip at start-up (monsters/AllClips.h).
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kSpiderSkitter;  // the crawl, looped
extern const MadeClip kSpiderHiss;     // the drop

// Both, for the list of every clip.
extern const MadeClip* const kTarantulSounds[2];

}  // namespace dl::clips
