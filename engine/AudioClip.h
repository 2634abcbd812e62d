#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace dl {

// A clip's sound: samples at `rate` per second, mono or, with two channels, left and right
// interleaved.
struct AudioSamples {
    std::vector<float> data;
    int rate = 0;
    int channels = 1;
    // Takes of one sound, of equal length, one after another in data: a mixer plays one of them at
    // each start, so a sound heard often never repeats itself exactly.
    int takes = 1;
    // Sample frames: one per channel each.
    size_t frames() const { return data.size() / static_cast<size_t>(channels > 1 ? channels : 1); }
};

struct AudioClip {
    std::string name;
    float length = 1;  // seconds
    // Made once before anything plays and never changed after, so a mixer's thread may read it
    // without a lock. Null for a clip with no sound made (headless runs need none); it plays silent.
    const AudioSamples* sound = nullptr;
};

}  // namespace dl
