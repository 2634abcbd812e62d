#pragma once
// The shambler's clips, made with every other clip at start-up (monsters/AllClips.h): its approach, which
// loops while it is out, and its strike.
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kScp196Drag;
extern const MadeClip kScp196Shriek;

// Both, for the list of every clip.
extern const MadeClip* const kScp196Sounds[2];

}  // namespace dl::clips
