#pragma once
// The task contract: every gate asks the run's generator for a task at a complexity of 0..9.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "corridor/Lanes.h"

namespace dl {

enum class GameType : int32_t { Text = 0, Color = 1, Symbol = 2 };

// Per-lane options; an entry is absent before the first task.
using LaneTexts = std::array<std::optional<std::string>, 3>;

class IGenerator {
public:
    virtual ~IGenerator() = default;
    virtual GameType gameType() const = 0;
    // One of the generator's own pattern arrays, the same object whenever that pattern is drawn;
    // null before the first Generate. Readers never modify it.
    virtual const LanePattern* direction() const = 0;
    virtual void SetDirection(const LanePattern* d) = 0;
    // Absent before the first Generate.
    virtual const std::optional<std::string>& correctText() const = 0;
    virtual void SetCorrectText(std::optional<std::string> t) = 0;
    // The generator's one options array, overwritten by each Generate; null for word phrases.
    virtual const LaneTexts* text() const = 0;
    // Copies into the generator's own array, so a reader's pointer stays valid.
    virtual void SetText(const LaneTexts& t) = 0;
    // complexity 0..9; anything outside is taken as the nearer end.
    virtual void Generate(int complexity) = 0;
};

// complexity = clamp(trunc(z) / 100, 0, 9)
int ComplexityAt(float z);

}  // namespace dl
