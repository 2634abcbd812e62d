#pragma once
// The run's task kind, drawn with its colour grade: grades come two per kind, in the order colour,
// number, phrase, letter. The post-processing component calls this from its creation step.
#include <cstdint>

namespace dl {

class Random;
class Runner;

// Installs the generator of the kind that grade `lutIndex` stands for into the runner and prepares
// its task text; a grade beyond the four kinds installs nothing.
void SelectRunMode(int32_t lutIndex, Runner& runner, Random& random);

}  // namespace dl
