#include "tasks/Tile.h"

namespace dl {

void Tile::Start() {}
void Tile::Update() {}

}  // namespace dl
