#pragma once
// The bandaged figure's clips, made with every other clip at start-up (monsters/AllClips.h).
#include "sound/MadeClip.h"

namespace dl::clips {

extern const MadeClip kMumFlash;   // each flash that brings the figure closer
extern const MadeClip kMumScream;  // the last flash

// Both, for the list of every clip.
extern const MadeClip* const kMumSounds[2];

}  // namespace dl::clips
