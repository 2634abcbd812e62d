/*
 * Holds the table that pairs clip names with caption lines, and looks lines up in it. The caption
 * band passes a clip's name to CaptionFor each time it notices a sound start, and writes the
 * returned line on one of its rows. CaptionTexts hands out the whole table for callers that need
 * to walk it. The table is constant and built at compile time, so both functions give out views of
 * it rather than copies.
 */
#include "content/ui/CaptionTexts.h"

#include <array>

namespace dl::content {

namespace {

// Short enough to read in a glance while swiping; what the sound is, not what it means.
constexpr std::array kTexts = {
    // The run and the track.
    CaptionText{"hit", "[you are struck]"},
    CaptionText{"fatal_hit", "[a killing blow]"},
    CaptionText{"door_creak", "[door creaks]"},
    CaptionText{"door_lock", "[bolts slam shut]"},
    CaptionText{"monsters_out", "[the door bursts open]"},
    CaptionText{"lane_clear", "[something rushes past]"},
    CaptionText{"coin_pickup", "[coin chimes]"},
    CaptionText{"medkit_pickup", "[medkit chimes]"},
    // Each kind: its approach, then its strike; the scares' reveal and catch.
    CaptionText{"alien_chitter", "[metal chittering]"},
    CaptionText{"alien_lunge", "[a shriek leaps at you]"},
    CaptionText{"banshee_moan", "[a low moan]"},
    CaptionText{"banshee_wail", "[a shaking wail]"},
    CaptionText{"cobra_rattle", "[a rattling hiss]"},
    CaptionText{"cobra_strike", "[a snake strikes]"},
    CaptionText{"drago_wings", "[great wings beat]"},
    CaptionText{"drago_roar", "[a roar of fire]"},
    CaptionText{"shark_splash", "[a splash]"},
    CaptionText{"jeerachi_creak", "[bones creak]"},
    CaptionText{"jeerachi_shriek", "[a thin shriek]"},
    CaptionText{"mum_flash", "[lights crackle]"},
    CaptionText{"mum_scream", "[a scream]"},
    CaptionText{"nun_chant", "[distant chanting]"},
    CaptionText{"nun_whisper", "[something whispers]"},
    CaptionText{"clown_walk", "[footsteps come closer]"},
    CaptionText{"clown_laugh", "[a clown laughs]"},
    CaptionText{"clown_scream", "[a shrill scream]"},
    CaptionText{"sarancha_swarm", "[a swarm buzzes]"},
    CaptionText{"sarancha_screech", "[a rasping screech]"},
    CaptionText{"scp196_drag", "[a foot drags]"},
    CaptionText{"scp196_shriek", "[a tearing shriek]"},
    CaptionText{"siren_call", "[a siren calls]"},
    CaptionText{"siren_reveal", "[a blaring howl]"},
    CaptionText{"slender_static", "[static hums]"},
    CaptionText{"spider_skitter", "[legs skitter]"},
    CaptionText{"spider_hiss", "[a hiss]"},
    CaptionText{"titan_steps", "[huge footfalls]"},
    CaptionText{"titan_bellow", "[a deep bellow]"},
    CaptionText{"trex_steps", "[heavy strides]"},
    CaptionText{"trex_roar", "[a roar]"},
    CaptionText{"wendigo_breath", "[something breathes]"},
    CaptionText{"wendigo_screech", "[a screech]"},
    CaptionText{"zubear_huff", "[a bear huffs]"},
    CaptionText{"zubear_roar", "[a bear roars]"},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole program and nobody has to
// free it.
std::span<const CaptionText> CaptionTexts() {
    return kTexts;
}

// Returns the table's own pointer, so asking twice for one clip gives the same address.
// Captions::Heard relies on that: it compares lines by address to keep a repeated sound on its row
// instead of taking another.
const char* CaptionFor(std::string_view clip) {
    // A plain scan for the exact, case-sensitive name: "hit" does not match "fatal_hit".
    for (const CaptionText& c : kTexts)
        if (c.clip == clip) return c.text;
    // An uncaptioned clip is an ordinary case, and Captions::Heard drops a null line.
    return nullptr;
}

}  // namespace dl::content
