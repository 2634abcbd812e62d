#pragma once
// The lane labels of a track tile: options shown while the lanes are open, hidden while locked;
// the tile switches itself off once 40 units behind the runner.
#include <vector>

#include "engine/Component.h"
#include "engine/TextMesh.h"

namespace dl {

class Runner;

class Tile : public Component {
public:
    std::vector<GameObject*> texts;  // left, centre, right label objects
    std::vector<TextMesh*> text;
    // The colour assist under each glyph, lane order; optional. Always written with the glyph, shown
    // only while the assist is on.
    std::vector<TextMesh*> marks;

    void ShowMarks(bool on);

    void Start() override;
    void Update() override;

private:
    // Out of line: most frames only look at the lock and the distance, without saving registers for
    // the labels.
    [[gnu::noinline]] void ShowLock(const Runner& runner);
    void HoldAhead(const Runner& runner);

    float restZ_ = 0;      // where the labels hang, on the face of the door
    float labelSize_ = 1;  // their font size as authored
    float restY_ = 0;      // the middle one's height as authored
};

}  // namespace dl
