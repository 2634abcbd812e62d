#pragma once
// Every clip the game plays: the run's, the track's and the menu's (sound/Clips.h), then each
// monster kind's from its folder, in pack order. Gathered here, the lowest folder that sees both.
#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace dl::clips {

std::vector<const AudioClip*> All();
// The clip of that name, or null.
const AudioClip* ByName(std::string_view name);
// Makes the sound of every clip, once for the process (several threads at a time); later calls do
// nothing. Returns the milliseconds it took, 0 when the sounds were already made.
double MakeSounds();

}  // namespace dl::clips
