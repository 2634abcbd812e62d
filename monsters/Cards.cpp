#include "monsters/Cards.h"

namespace dl {

const std::vector<std::string>& CardPictures() {
    static const std::vector<std::string> pictures = {
        "alien",    "banshee",  "cobra",    "drago",     "jeerachi",   "wendigo",          // bronze
        "jawshark", "nun",      "scp196",   "tarantul",  "zubear",                         // silver
        "mum",      "penywise", "sarancha", "sirenhead", "slenderman", "titan",   "trex",  // gold
    };
    return pictures;
}

}  // namespace dl
