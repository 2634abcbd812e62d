#pragma once
// A clip whose sound is made by code. The run's, the track's and the menu's are in sound/Clips.cpp,
// each monster kind's in its own folder; the list of every clip brings them together and makes them
// all once (monsters/AllClips.h).
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioClip.h"

namespace dl::clips {

// Effects keep their highs; the long music tracks are all lows and need half the rate.
constexpr int kFx = 44100;
constexpr int kMusic = 22050;
// The music is made in stereo; everything placed in the world is mono, the mixer placing it.
constexpr int kMono = 1, kStereo = 2;

class MadeClip : public AudioClip {
public:
    // Fills `data`, silent and as long as the clip, with its sound at `rate` (left and right
    // interleaved in a stereo clip).
    using Recipe = void (*)(std::vector<float>& data, int rate, float length);

    // With takes above 1, `data` holds that many clips' lengths, for the recipe to fill with as many
    // takes of the sound (see AudioSamples); each is scaled to the peak on its own.
    MadeClip(std::string name, float length, int rate, float peak, Recipe recipe, int takes = 1,
             int channels = kMono)
        : AudioClip{std::move(name), length, &samples_},
          rate(rate),
          peak(peak),
          recipe(recipe),
          takes(takes),
          channels(channels) {}
    // The clip points at its own samples.
    MadeClip(const MadeClip&) = delete;
    MadeClip& operator=(const MadeClip&) = delete;

    int rate;
    float peak;  // the level the finished sound is scaled to
    Recipe recipe;
    int takes;
    int channels;

private:
    friend double Make(std::span<const MadeClip* const> clips);
    // Written once, by Make, before anything plays; only read after.
    mutable AudioSamples samples_;
};

// Makes the sound of every clip, a few threads sharing the list. Returns the milliseconds it took.
double Make(std::span<const MadeClip* const> clips);

}  // namespace dl::clips
