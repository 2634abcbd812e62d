#pragma once
// The instruments the music is written for, all made by code: a section of bowed strings, a choir
// singing through its vowels, a struck low drum and a plucked string. Each note is written into a
// stereo buffer at its own place between the ears, its players spread around it, so the music is
// wide without any effect after it. Notes that run past the end of a looping buffer carry on at
// its start, so a loop has no seam.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dl::synth {

// A state-variable filter whose cutoff is set now and then rather than every sample: the music's
// notes are long, and a sine a sample for every filter would make start-up slow.
struct Svf {
    float f = 0, damp = 1, low = 0, band = 0, high = 0;
    Svf(int rate, float hz, float q) : damp(1 / q) { Tune(rate, hz); }
    void Tune(int rate, float hz);
    void Run(float in) {
        low += f * band;
        high = in - low - damp * band;
        band += f * high;
    }
    // The band, as loud at its peak as what went in.
    float Peak() const { return band * damp; }
};

// Left and right interleaved, `frames` long; indices past the end wrap round to the start.
class Stereo {
public:
    Stereo(std::vector<float>& d, int rate) : d_(d), rate_(rate), frames_(d.size() / 2) {}
    int rate() const { return rate_; }
    size_t frames() const { return frames_; }
    // Adds s at frame i, placed by pan (-1 left .. 1 right) at equal power.
    void Add(size_t i, float s, float l, float r) {
        i %= frames_;
        d_[2 * i] += s * l;
        d_[2 * i + 1] += s * r;
    }

private:
    std::vector<float>& d_;
    int rate_;
    size_t frames_;
};

// The gains of the two ears for a place between them, -1 left .. 1 right, at equal power.
void Pan(float pan, float& l, float& r);

// Something to play: starting `at` seconds in, `hz`, held `hold` seconds (swelling in over
// `swell`, dying over `fade` after), at `gain`, centred at `pan` with its players `spread` either
// side, their noise and their small differences drawn from `seed`.
struct Note {
    float at = 0, hz = 110, hold = 4, swell = 1, fade = 2, gain = 0.2f, pan = 0, spread = 0.5f;
    uint32_t seed = 1;
};

// Three players bowing one note: saws a few cents apart, each with a slow vibrato of its own and
// the hiss of the bow, through the body's two resonances and a top that opens as the bow presses.
// `tremolo` Hz above 0 shakes the bow.
void Strings(Stereo& out, const Note& n, float tremolo = 0);

// The open vowels the choir sings through.
enum class Vowel { Oo, Oh, Ah };

// Four voices on one note, two each side of its place, breathing, their pitch wandering a little,
// through the three formants of a vowel that moves towards `to` over the note.
void Choir(Stereo& out, const Note& n, Vowel from, Vowel to);

// A big low drum struck at n.at, tuned to n.hz: the skin's falling boom, the thump of the mallet,
// the knock of the shell and the mallet's click, which a small speaker still plays, a little to
// one side (n.spread). Rings over n.fade seconds.
void Drum(Stereo& out, const Note& n);

// A plucked string by the delay-line recipe: a burst of noise going round a loop as long as one
// period, a little duller each time. Dies over about n.fade seconds.
void Pluck(Stereo& out, const Note& n);

}  // namespace dl::synth
