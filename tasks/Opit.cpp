/*
 * On each press draws a colour task, logs its pattern as space-separated numbers and paints each
 * mesh with its option's hue.
 */
#include "tasks/Opit.h"

#include <charconv>

#include "engine/World.h"
#include "tasks/ColorGenerator.h"
#include "tasks/Hue.h"

namespace dl {

void Opit::Start() {
    t = std::make_unique<ColorGenerator>(world().random());
}

void Opit::Update() {
    if (!world().input().GetMouseButtonDown()) return;
    t->Generate(a);

    // Read only after Generate: a new generator's direction is null until a pattern is set.
    const LanePattern& d = *t->direction();
    char line[40];
    char* p = line;
    for (size_t i = 0; i < d.size(); ++i) {
        if (i > 0) *p++ = ' ';
        p = std::to_chars(p, line + sizeof line, d[i]).ptr;
    }
    world().log().Info(std::string_view(line, static_cast<size_t>(p - line)));

    const LaneTexts& options = *t->text();
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& option = *options[i];
        // Brighter than the track, so the hues are easy to compare.
        texts[i]->faceColor = OptionColor(option, 1.0f, 1.0f);
        // Only the glyph is shown; the hue digits go into the colour alone.
        texts[i]->text.assign(OptionGlyph(option));
    }
}

}  // namespace dl
