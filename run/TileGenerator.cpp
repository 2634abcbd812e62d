/*
 * Both hooks are empty, so starting and updating do nothing.
 */
#include "run/TileGenerator.h"

namespace dl {

void TileGenerator::Start() {}
void TileGenerator::Update() {}

}  // namespace dl
