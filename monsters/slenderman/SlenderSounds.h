#pragma once
// The slender figure's clip, made with every other clip at start-up (monsters/AllClips.h).
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kSlenderStatic;  // on the figure's own source, from its enable

// It, for the list of every clip.
extern const MadeClip* const kSlenderSounds[1];

}  // namespace dl::clips
