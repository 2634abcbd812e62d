#pragma once
// Letter tasks: 1 to 5 lowercase letters; a wrong lane shows the answer with one letter changed,
// never the first of a longer string.
#include "tasks/PatternGenerator.h"

namespace dl {

class SymbolGenerator : public PatternGenerator {
public:
    // Draws from the shared generator, world().random() in a scene.
    explicit SymbolGenerator(Random& random) : PatternGenerator(random, "abcdefghijklmnopqrstuvwxyz") {}
    GameType gameType() const override { return GameType::Symbol; }
    void Generate(int complexity) override;
};

}  // namespace dl
