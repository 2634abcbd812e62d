#pragma once
// Preview bench for colour tasks: each press makes a new task with the bench's own generator,
// shows the three options and logs the lane pattern.
#include <array>
#include <cstdint>
#include <memory>

#include "corridor/IGenerator.h"
#include "engine/Component.h"
#include "engine/TextMesh.h"

namespace dl {

class Opit : public Component {
public:
    // Scene-authored: one text mesh per lane, left to right, and the complexity to preview.
    std::array<TextMesh*, 3> texts{};
    int32_t a = 0;

    std::unique_ptr<IGenerator> t;

    void Start() override;
    void Update() override;
};

}  // namespace dl
