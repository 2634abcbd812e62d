#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dl::audio {

namespace {

// Full loudness within this distance; beyond it the level falls off as 1 / distance, softened.
constexpr float kNear = 4;
constexpr float kRolloff = 0.6f;
// How far to one side a sound at the listener's side may sit: the far ear still hears a little.
constexpr float kWidth = 0.85f;
// Gain changes spread over about 5 ms; the limiter lets go over about 150 ms.
constexpr float kRampSeconds = 0.005f;
constexpr float kReleaseSeconds = 0.15f;

}  // namespace

Mixer::Mixer(int rate)
    : rate_(rate),
      ramp_(1.0f / (kRampSeconds * static_cast<float>(rate))),
      release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(rate)))) {}

void Mixer::Submit(const MixFrame& frame) {
    std::lock_guard<std::mutex> g(lock_);
    pending_.listener = frame.listener;
    pending_.right = frame.right;
    pending_.master = frame.master;
    pending_.sourceCount = std::min(frame.sourceCount, MixFrame::kMaxSources);
    std::copy_n(frame.sources.begin(), pending_.sourceCount, pending_.sources.begin());
    pendingNew_ = true;
    for (int i = 0; i < frame.oneShotCount && pendingShotCount_ < static_cast<int>(pendingShots_.size()); ++i)
        pendingShots_[pendingShotCount_++] = frame.oneShots[i];
}

void Mixer::TakePending() {
    std::unique_lock<std::mutex> g(lock_, std::try_to_lock);
    if (!g.owns_lock() || !pendingNew_) return;
    current_.listener = pending_.listener;
    current_.right = pending_.right;
    current_.master = pending_.master;
    current_.sourceCount = pending_.sourceCount;
    std::copy_n(pending_.sources.begin(), pending_.sourceCount, current_.sources.begin());
    shotCount_ = pendingShotCount_;
    std::copy_n(pendingShots_.begin(), shotCount_, shots_.begin());
    pendingShotCount_ = 0;
    pendingNew_ = false;
    fresh_ = true;
}

int Mixer::activeVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

Mixer::Voice* Mixer::Start(const MixSound& s) {
    if (!s.sound || s.sound->data.empty() || s.sound->rate <= 0) return nullptr;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (free == voices_.end()) return nullptr;  // every voice busy: the newcomer is not heard
    Voice& v = *free;
    v = Voice{};
    v.active = true;
    v.key = s.key;
    v.plays = s.plays;
    v.sound = s.sound;
    v.step = static_cast<double>(s.sound->rate) / rate_ * std::max(s.pitch, 0.01f);
    return &v;
}

void Mixer::Aim(Voice& v) const {
    float gain = v.releasing || v.mute || v.finished ? 0 : std::max(v.volume, 0.0f);
    float pan = 0;
    if (gain > 0) {
        Vector3 d = v.position - current_.listener;
        float dist = d.magnitude();
        if (dist > kNear) gain *= kNear / (kNear + kRolloff * (dist - kNear));
        // Right above or on the listener a sound has no side.
        if (dist > 0.25f)
            pan = std::clamp(Vector3::Dot(d * (1 / dist), current_.right), -1.0f, 1.0f) * kWidth;
    }
    v.targetL = gain * std::min(1.0f, 1 - pan);
    v.targetR = gain * std::min(1.0f, 1 + pan);
}

// Matches this frame's sources to their voices: a new source or a restarted one gets a fresh voice
// (the old one fades out), a source that is gone fades out, the rest follow their objects.
void Mixer::Apply() {
    for (Voice& v : voices_) v.seen = false;
    for (int i = 0; i < current_.sourceCount; ++i) {
        const MixSound& s = current_.sources[i];
        auto same = [&](const Voice& c) {
            return c.active && c.key == s.key && c.plays == s.plays && c.sound == s.sound;
        };
        auto it = std::find_if(voices_.begin(), voices_.end(), same);
        Voice* v = it == voices_.end() ? nullptr : &*it;
        if (!v) {
            // Restarted, or its clip swapped: what still sounds of the old start fades out alone.
            for (Voice& c : voices_)
                if (c.active && c.key == s.key) c.key = 0, c.releasing = true;
            v = Start(s);
            if (!v) continue;
        }
        v->seen = true;
        v->loop = s.loop;
        v->position = s.position;
        v->volume = s.volume;
        v->mute = s.mute;
        v->step = static_cast<double>(s.sound->rate) / rate_ * std::max(s.pitch, 0.01f);
    }
    // Sources no longer listed (stopped, disabled, ended) fade out.
    for (Voice& v : voices_)
        if (v.active && v.key && !v.seen) v.key = 0, v.releasing = true;
    for (int i = 0; i < shotCount_; ++i) {
        const MixSound& s = shots_[i];
        if (Voice* v = Start(s)) {
            v->key = 0;
            v->position = s.position;
            v->volume = s.volume;
            v->mute = s.mute;
        }
    }
    shotCount_ = 0;
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
    const float* d = v.sound->data.data();
    const size_t n = v.sound->data.size();
    const double len = static_cast<double>(n);
    for (int f = 0; f < frames; ++f) {
        v.gainL += std::clamp(v.targetL - v.gainL, -ramp_, ramp_);
        v.gainR += std::clamp(v.targetR - v.gainR, -ramp_, ramp_);
        if (v.finished) continue;
        const size_t i = static_cast<size_t>(v.pos);
        const float frac = static_cast<float>(v.pos - static_cast<double>(i));
        const float a = d[i];
        const float b = i + 1 < n ? d[i + 1] : (v.loop ? d[0] : 0.0f);
        const float s = a + (b - a) * frac;
        out[2 * f] += s * v.gainL;
        out[2 * f + 1] += s * v.gainR;
        v.pos += v.step;
        if (v.pos >= len) {
            if (v.loop) {
                v.pos = std::fmod(v.pos, len);
            } else {
                // The clip ends on its own last sample; only a source's slot is kept, to be let go.
                v.finished = true;
                v.gainL = v.gainR = v.targetL = v.targetR = 0;
                if (!v.key || v.releasing) {
                    v.active = false;
                    return;
                }
            }
        }
    }
    const bool silent = v.gainL == 0 && v.gainR == 0 && v.targetL == 0 && v.targetR == 0;
    if (silent && v.releasing) v.active = false;
}

void Mixer::Render(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
    TakePending();
    if (fresh_) {
        Apply();
        fresh_ = false;
    }
    for (Voice& v : voices_) {
        if (!v.active) continue;
        Aim(v);
        MixVoice(v, out, frames);
    }
    // The bus: the master's ramp, then the limiter. It takes a peak over the ceiling down at once
    // and eases back, so the sum of any number of voices stays under it.
    const float master = current_.master;
    for (int f = 0; f < frames; ++f) {
        master_ += std::clamp(master - master_, -ramp_, ramp_);
        float l = out[2 * f] * master_, r = out[2 * f + 1] * master_;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float want = peak > kCeiling ? kCeiling / peak : 1.0f;
        limiter_ = want < limiter_ ? want : limiter_ + (want - limiter_) * release_;
        out[2 * f] = std::clamp(l * limiter_, -kCeiling, kCeiling);
        out[2 * f + 1] = std::clamp(r * limiter_, -kCeiling, kCeiling);
    }
}

}  // namespace dl::audio
