#pragma once
// Colour tasks: a glyph and a hue. Right lanes carry the task's hue, wrong lanes a hue shifted up
// or down by a spread that narrows with complexity. Glyphs are drawn apart from the answer, so only
// the hue tells right from wrong.
#include "tasks/PatternGenerator.h"

namespace dl {

class ColorGenerator : public PatternGenerator {
public:
    // Draws from the shared generator, world().random() in a scene.
    explicit ColorGenerator(Random& random) : PatternGenerator(random, "@#$&") {}
    GameType gameType() const override { return GameType::Color; }
    void Generate(int complexity) override;
};

}  // namespace dl
