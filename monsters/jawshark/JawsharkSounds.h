#pragma once
// The shark's clip, made with every other clip at start-up (monsters/AllClips.h).
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kSharkSplash;  // the shark's second source, played by its animation

// It, for the list of every clip.
extern const MadeClip* const kJawsharkSounds[1];

}  // namespace dl::clips
