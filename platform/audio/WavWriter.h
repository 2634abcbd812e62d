#pragma once
// Streams interleaved stereo float frames to a 16-bit PCM WAV file, the sizes filled in on Close.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Result.h"

namespace dl::audio {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    Status Open(const std::string& path, int rate);
    // No allocation: converts through a buffer of its own.
    void Write(const float* stereo, int frames);
    Status Close();
    long long frames() const { return frames_; }

private:
    std::FILE* f_ = nullptr;
    std::string path_;
    int rate_ = 0;
    long long frames_ = 0;
    bool failed_ = false;
    int16_t buffer_[2 * 1024];
};

}  // namespace dl::audio
