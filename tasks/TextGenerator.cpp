/*
 * Picks a phrase in two draws: a weighted one for the group, then an even one for the phrase
 * within it. The weights are rebuilt around the requested complexity for each task. The phrase is
 * copied into the answer, while the direction points into the table itself.
 */
#include "tasks/TextGenerator.h"

#include <algorithm>

#include "engine/Math.h"

namespace dl {

namespace {
// Position carries meaning: entries 3k to 3k + 2 form group k. Inserting or reordering rows moves
// phrases to other difficulties, and the count must stay at three per weight.
std::vector<std::pair<std::string, LanePattern>> Phrases() {
    return {
        {"only left", {1, 0, 0}},
        {"only right", {0, 0, 1}},
        {"only center", {0, 1, 0}},
        {"left or right", {1, 0, 1}},
        {"left or center", {1, 1, 0}},
        {"center or left", {1, 1, 0}},
        {"center or right", {0, 1, 1}},
        {"right or left", {1, 0, 1}},
        {"right or center", {0, 1, 1}},
        {"not right", {1, 1, 0}},
        {"not left", {0, 1, 1}},
        {"not center", {1, 0, 1}},
        {"not right and not left", {0, 1, 0}},
        {"not right and not center", {1, 0, 0}},
        {"not left and not right", {0, 1, 0}},
        {"not left and not center", {0, 0, 1}},
        {"not center and not left", {0, 0, 1}},
        {"not center and not right", {1, 0, 0}},
        {"all except left", {0, 1, 1}},
        {"all except center", {1, 0, 1}},
        {"all except right", {1, 1, 0}},
        {"all except right and left", {0, 1, 0}},
        {"all except center and right", {1, 0, 0}},
        {"all except left and center", {0, 0, 1}},
        {"not only center, but also right", {0, 1, 1}},
        {"not only center, but also left", {1, 1, 0}},
        {"not only left, but also center", {1, 1, 0}},
        {"not only left, but also right", {1, 0, 1}},
        {"not only right, but also left", {1, 0, 1}},
        {"not only right, but also center", {0, 1, 1}},
    };
}
}  // namespace

TextGenerator::TextGenerator(Random& random) : scheme(Phrases()), random_(random) {}

// The array is created on the first write and reused afterwards; until then text() returns null.
void TextGenerator::SetText(const LaneTexts& t) {
    if (!text_) text_ = std::make_unique<LaneTexts>();
    *text_ = t;
}

void TextGenerator::Generate(int complexity) {
    // The weights are indexed by complexity: keep it inside the table.
    complexity = Mathf::Clamp(complexity, 0, 9);
    const size_t c = static_cast<size_t>(complexity);
    // The peak weight; at complexity 0 the row becomes 50, 40, 32, 25, 20, 16, 12, 9, 7, 5.
    probability[c] = 50;
    // Each step divides in single precision and truncates before the next.
    for (size_t i = c + 1; i < probability.size(); ++i)
        probability[i] = static_cast<int32_t>(static_cast<float>(probability[i - 1]) / 1.25f);
    // The test comes before the decrement, so the unsigned index stops at 0 and the body is
    // skipped when c is 0.
    for (size_t i = c; i-- > 0;)
        probability[i] = static_cast<int32_t>(static_cast<float>(probability[i + 1]) / 1.25f);

    int total = 0;
    for (int32_t w : probability) total += w;
    int r = random_.Range(0, total);
    size_t group = 0;
    // Walks the weights until r is used up. At complexity 0, r = 60 leaves 10 after group 0 and
    // -30 after group 1, so group 1 is taken. The bound leaves the last group for whatever
    // remains.
    for (; group + 1 < probability.size(); ++group) {
        r -= probability[group];
        if (r <= 0) break;
    }

    const auto& [phrase, pattern] = scheme[3 * group + static_cast<size_t>(random_.Range(0, 3))];
    // True for the first task, and again after SetCorrectText has stored an empty optional.
    if (!correctText_) {
        // Room for the longest phrase, so that no later task has to grow it.
        size_t longest = 0;
        for (const auto& entry : scheme) longest = std::max(longest, entry.first.size());
        correctText_.emplace().reserve(longest);
    }
    *correctText_ = phrase;
    // Refers to an entry of scheme, which is const and never reallocates, so the pointer holds as
    // long as this generator lives.
    direction_ = &pattern;
}

}  // namespace dl
