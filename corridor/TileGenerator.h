#pragma once
// Lays the corridor: two track tiles leapfrogging every 40 units, then the end tile at 4000.
#include <vector>

#include "engine/Component.h"
#include "engine/Prefab.h"

namespace dl {

class TileGenerator : public Component {
public:
    std::vector<const Prefab*> tiles;  // [0] track tile, [1] end tile
    float zPos = 0;
    bool finish = false;

    void Start() override;
    void Update() override;

private:
    void Lay(const Prefab& tile);
};

}  // namespace dl
