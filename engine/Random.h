#pragma once
// The one shared generator. Integer draws are lo <= r < hi, float draws lo <= r <= hi.
// Tests queue the values the next draws must give, whatever their range.
// The world seeds it from the system at start-up; a default-built one starts from a constant.
#include <cstdint>
#include <deque>
#include <stdexcept>

namespace dl {

class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    // The seed last given, for a replay.
    uint64_t seed() const { return seed_; }
    // A fresh seed from the system's entropy, below 2^63 so that --seed takes it back.
    static uint64_t EntropySeed();

    // As the engine has always done: an empty range (hi <= lo) gives lo.
    int Range(int lo, int hi);
    float Range(float lo, float hi);
    // Uniform in 0..1, both ends included.
    float value() { return Range(0.0f, 1.0f); }

    // Scripted draws: each queued value answers the next draw of either kind. A value outside the
    // draw's range is a broken test and throws.
    void Script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
    void ScriptOne(double v) { scripted_.push_back(v); }
    size_t scriptedLeft() const { return scripted_.size(); }
    void ClearScript() { scripted_.clear(); }
    uint64_t draws() const { return draws_; }

private:
    uint64_t Next();
    uint64_t s_[2] = {};
    uint64_t seed_ = 0;
    uint64_t draws_ = 0;
    std::deque<double> scripted_;
};

}  // namespace dl
