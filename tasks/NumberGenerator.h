#pragma once
// Digit tasks: 2 to 5 digits; a wrong lane shows the answer with one digit after the first changed.
#include "tasks/PatternGenerator.h"

namespace dl {

class NumberGenerator : public PatternGenerator {
public:
    // Draws from the shared generator, world().random() in a scene.
    explicit NumberGenerator(Random& random) : PatternGenerator(random, "123456789") {}
    GameType gameType() const override { return GameType::Symbol; }
    void Generate(int complexity) override;
};

}  // namespace dl
