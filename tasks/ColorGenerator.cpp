/*
 * Draws a lane pattern and a base hue, then writes the answer and three options as glyph plus hue
 * text.
 */
#include "tasks/ColorGenerator.h"

#include "engine/Math.h"
#include "tasks/Hue.h"

namespace dl {

void ColorGenerator::Generate(int complexity) {
    complexity = Mathf::Clamp(complexity, 0, 9);
    const LanePattern& d = DrawPattern();
    // 0.3 at complexity 0 and 0.05 from 5 on; without the cap, complexity 6 would bring it to zero
    // and wrong lanes would match the answer.
    const float spread = 0.3f - 0.1f * Mathf::Clamp(0.5f * static_cast<float>(complexity), 0.0f, 2.5f);
    const float h = random_.value();
    WriteOption(Reuse(correctText_), DrawChar(), h);

    float high = h + spread;
    if (high > 1.0f) high -= 1.0f;
    float low = h - spread;
    if (low < 0.0f) low += 1.0f;

    // Two wrong lanes get different hues: the first goes up, the second down.
    bool firstWrong = true;
    for (size_t i = 0; i < 3; ++i) {
        float hue = h;
        if (d[i] == 0) {
            hue = firstWrong ? high : low;
            firstWrong = false;
        }
        WriteOption(Reuse(text_[i]), DrawChar(), hue);
    }
}

}  // namespace dl
