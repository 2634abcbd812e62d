/*
 * Draws the lane pattern and builds string tasks on it. DrawPattern has to come first, because
 * MakeStringTask reads the pattern through direction_, which starts out null.
 */
#include "tasks/PatternGenerator.h"

namespace dl {

const LanePattern& PatternGenerator::DrawPattern() {
    int roll = random_.Range(0, 10);
    // Roll 0 picks from rows 3..5, the other nine rolls from rows 0..2.
    int k = roll <= 0 ? random_.Range(3, 6) : random_.Range(0, 3);
    direction_ = &variants[static_cast<size_t>(k)];
    return *direction_;
}

void PatternGenerator::MakeStringTask(int length, bool lastOnly) {
    const LanePattern& d = *direction_;
    std::string& answer = Reuse(correctText_);
    answer.clear();
    for (int i = 0; i < length; ++i) answer.push_back(DrawChar());

    for (size_t i = 0; i < 3; ++i)
        if (d[i] == 1) Reuse(text_[i]) = answer;
    for (size_t i = 0; i < 3; ++i) {
        if (d[i] != 0) continue;
        // Drawn even for a single character, where it goes unused.
        int a = random_.Range(1, length);
        char c = DrawChar();
        // Redrawing until the character differs keeps a wrong lane from equalling the answer. With
        // "7315" and a = 2, drawing 8 gives "7385".
        size_t at = static_cast<size_t>(lastOnly ? length - 1 : a);
        while (c == answer[at]) c = DrawChar();
        std::string& option = Reuse(text_[i]);
        option = answer;
        option[at] = c;
    }
}

}  // namespace dl
