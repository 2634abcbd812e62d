#pragma once
// The colour grades both scenes give their post-processing: two per task kind, in the order colour,
// number, phrase, letter, so the grade drawn also picks the run's task kind. Each pair is two moods
// of its own; every grade leaves strongly coloured things, the options of a colour task among them,
// at least as far apart as they were.
#include <vector>

#include "engine/LookupTexture.h"

namespace dl {

std::vector<const LookupTexture*> ColourGrades();

}  // namespace dl
