#pragma once
// What the colour, number and letter generators share: an alphabet, the table of six lane
// patterns, the options array and the pattern draw that opens every task.
#include <array>
#include <optional>
#include <string>

#include "corridor/IGenerator.h"
#include "engine/Random.h"

namespace dl {

class PatternGenerator : public IGenerator {
public:
    const LanePattern* direction() const override { return direction_; }
    void SetDirection(const LanePattern* d) override { direction_ = d; }
    const std::optional<std::string>& correctText() const override { return correctText_; }
    void SetCorrectText(std::optional<std::string> t) override { correctText_ = std::move(t); }
    const LaneTexts* text() const override { return &text_; }
    void SetText(const LaneTexts& t) override { text_ = t; }

    // The alphabet drawn from.
    const std::string chars;
    // Rows 0..2 have one right lane, rows 3..5 two.
    const std::array<LanePattern, 6> variants{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}}};

protected:
    PatternGenerator(Random& random, std::string alphabet) : chars(std::move(alphabet)), random_(random) {}

    // One task in ten gets two right lanes.
    const LanePattern& DrawPattern();
    char DrawChar() { return chars[static_cast<size_t>(random_.Range(0, static_cast<int>(chars.size())))]; }
    // The existing string of an optional, so that a task reuses the storage of the last one.
    static std::string& Reuse(std::optional<std::string>& slot) { return slot ? *slot : slot.emplace(); }
    // A random string of `length` characters as the answer, copied to the right lanes; each wrong
    // lane gets the answer with one character changed: the last one when `lastOnly`, else one
    // drawn from position 1 on, so the first character always stays.
    void MakeStringTask(int length, bool lastOnly);

    Random& random_;
    const LanePattern* direction_ = nullptr;
    std::optional<std::string> correctText_;
    LaneTexts text_;
};

}  // namespace dl
