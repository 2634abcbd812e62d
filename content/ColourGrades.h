#pragma once
// The colour grades both scenes give their post-processing: two per task kind, in the order colour,
// number, phrase, letter, so the grade drawn also picks the run's task kind.
#include <string>
#include <vector>

namespace dl::content {

inline std::vector<std::string> ColourGrades() {
    return {"lut_colour_cold", "lut_colour_bruise", "lut_number_bile", "lut_number_rust",
            "lut_text_sepia",  "lut_text_ash",      "lut_letter_teal", "lut_letter_blood"};
}

}  // namespace dl::content
