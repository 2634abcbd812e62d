#pragma once
// The jeerachi's clips, made with every other clip at start-up (monsters/AllClips.h): its approach, which
// loops while it is out, and its strike.
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kJeerachiCreak;
extern const MadeClip kJeerachiShriek;

// Both, for the list of every clip.
extern const MadeClip* const kJeerachiSounds[2];

}  // namespace dl::clips
