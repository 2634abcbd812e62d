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
// An effect's gain changes spread over about 5 ms, the music's over 30 ms; a track giving way to
// the next fades out over two seconds while the next comes up over one. The limiter lets go over
// about 150 ms.
constexpr float kRampSeconds = 0.005f;
constexpr float kMusicRampSeconds = 0.03f;
constexpr float kFadeOutSeconds = 2.0f;
constexpr float kFadeInSeconds = 1.0f;
constexpr float kReleaseSeconds = 0.15f;
// Effects louder than this push the music down, by at most kDuckFloor, within about 20 ms, and let
// it come back over about 600 ms.
constexpr float kDuckFrom = 0.12f;
constexpr float kDuckFloor = 0.45f;
constexpr float kDuckAttackSeconds = 0.02f;
constexpr float kDuckReleaseSeconds = 0.6f;
constexpr float kLevelReleaseSeconds = 0.2f;
// A sound played in takes varies its pitch by up to 7 % and its level by up to 2 dB either way.
constexpr float kTakePitch = 0.07f;
constexpr float kTakeDb = 2.0f;

// The room's shape: comb lengths of the classic set at 44.1 kHz, drawn out by a fifth for a long
// corridor; the right ear's are a little longer, which is what makes the tail wide.
constexpr int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpasses[4] = {556, 441, 341, 225};
constexpr int kSpread = 23;
constexpr float kSize = 1.2f;
constexpr float kPreDelaySeconds = 0.022f;
constexpr float kInput = 0.015f;  // keeps eight combs' sum near the input's level
constexpr float kWet = 5.0f;
constexpr float kDamp = 0.32f;  // stone keeps its highs longer than a furnished room

float Coefficient(float seconds, int rate) {
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(rate)));
}

}  // namespace

Room::Room(int rate) : damp_(kDamp) {
    const float scale = static_cast<float>(rate) / 44100.0f;
    pre_.assign(static_cast<size_t>(kPreDelaySeconds * static_cast<float>(rate)) + 1, 0);
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 8; ++i) {
            Comb& c = combs_[ch][i];
            const float len = static_cast<float>(kCombs[i] + ch * kSpread) * scale * kSize;
            c.line.assign(static_cast<size_t>(len), 0);
            // Each pass round the loop loses its share of 60 dB over the decay time.
            c.feedback = std::pow(10.0f, -3.0f * len / (kDecaySeconds * static_cast<float>(rate)));
        }
        for (int i = 0; i < 4; ++i)
            allpasses_[ch][i].line.assign(
                static_cast<size_t>(static_cast<float>(kAllpasses[i] + ch * kSpread) * scale), 0);
    }
}

void Room::Process(const float* in, float* out, int frames) {
    for (int f = 0; f < frames; ++f) {
        const float x = pre_[preAt_] * kInput;
        pre_[preAt_] = in[f];
        if (++preAt_ == pre_.size()) preAt_ = 0;
        for (int ch = 0; ch < 2; ++ch) {
            float sum = 0;
            for (Comb& c : combs_[ch]) {
                const float y = c.line[c.at];
                c.low = y * (1 - damp_) + c.low * damp_;
                c.line[c.at] = x + c.low * c.feedback;
                if (++c.at == c.line.size()) c.at = 0;
                sum += y;
            }
            for (Allpass& a : allpasses_[ch]) {
                const float b = a.line[a.at];
                a.line[a.at] = sum + b * 0.5f;
                if (++a.at == a.line.size()) a.at = 0;
                sum = b - sum;
            }
            out[2 * f + ch] += kWet * sum;
        }
    }
}

Mixer::Mixer(int rate)
    : rate_(rate),
      ramp_(1.0f / (kRampSeconds * static_cast<float>(rate))),
      musicRamp_(1.0f / (kMusicRampSeconds * static_cast<float>(rate))),
      fadeOut_(1.0f / (kFadeOutSeconds * static_cast<float>(rate))),
      fadeIn_(1.0f / (kFadeInSeconds * static_cast<float>(rate))),
      attack_(1.0f - std::exp(-6.0f / kLook)),
      release_(Coefficient(kReleaseSeconds, rate)),
      duckAttack_(Coefficient(kDuckAttackSeconds, rate)),
      duckRelease_(Coefficient(kDuckReleaseSeconds, rate)),
      levelRelease_(Coefficient(kLevelReleaseSeconds, rate)),
      room_(rate) {}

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

uint32_t Mixer::Draw() {
    draws_ ^= draws_ << 13;
    draws_ ^= draws_ >> 17;
    draws_ ^= draws_ << 5;
    return draws_;
}

Mixer::Voice* Mixer::Start(const MixSound& s, bool shot) {
    if (!s.sound || s.sound->data.empty() || s.sound->rate <= 0) return nullptr;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (free == voices_.end()) return nullptr;  // every voice busy: the newcomer is not heard
    Voice& v = *free;
    v = Voice{};
    v.active = true;
    v.key = s.key;
    v.plays = s.plays;
    v.sound = s.sound;
    v.music = s.music;
    v.send = s.send;
    v.ramp = s.music ? musicRamp_ : ramp_;
    v.end = s.sound->frames();
    float pitch = std::max(s.pitch, 0.01f);
    const int takes = s.sound->takes;
    if (shot && takes > 1 && v.end >= static_cast<size_t>(takes)) {
        auto last = std::find_if(lastTakes_.begin(), lastTakes_.end(),
                                 [&](const LastTake& t) { return t.sound == s.sound; });
        if (last == lastTakes_.end()) {
            last = lastTakes_.begin() + static_cast<std::ptrdiff_t>(nextLastTake_);
            nextLastTake_ = (nextLastTake_ + 1) % lastTakes_.size();
            *last = {s.sound, -1};
        }
        // Any take but the last one played.
        int take = static_cast<int>(Draw() % static_cast<uint32_t>(last->take < 0 ? takes : takes - 1));
        if (last->take >= 0 && take >= last->take) ++take;
        last->take = take;
        const size_t len = v.end / static_cast<size_t>(takes);
        v.begin = static_cast<size_t>(take) * len;
        v.end = v.begin + len;
        const auto unit = [this] { return static_cast<float>(Draw() >> 8) / 16777216.0f * 2 - 1; };
        pitch *= 1 + kTakePitch * unit();
        v.level = std::pow(10.0f, kTakeDb * unit() / 20);
    }
    v.pos = static_cast<double>(v.begin);
    v.step = static_cast<double>(s.sound->rate) / rate_ * pitch;
    return &v;
}

void Mixer::Aim(Voice& v) const {
    float gain = v.releasing || v.mute || v.finished ? 0 : std::max(v.volume * v.level, 0.0f);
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
            // Restarted, or its clip swapped: what still sounds of the old start fades out alone,
            // slowly for music, which the new start then comes up under.
            bool crossing = false;
            for (Voice& c : voices_)
                if (c.active && c.key == s.key) {
                    c.key = 0, c.releasing = true;
                    if (c.music && !c.finished) c.ramp = fadeOut_, crossing = true;
                }
            v = Start(s, false);
            if (!v) continue;
            if (crossing && v->music) v->ramp = fadeIn_;
        }
        v->seen = true;
        v->loop = s.loop;
        v->position = s.position;
        v->volume = s.volume;
        v->mute = s.mute;
        v->send = s.send;
        v->step = static_cast<double>(s.sound->rate) / rate_ * std::max(s.pitch, 0.01f);
    }
    // Sources no longer listed (stopped, disabled, ended) fade out; music at its own pace.
    for (Voice& v : voices_)
        if (v.active && v.key && !v.seen) {
            v.key = 0, v.releasing = true;
            if (v.music) v.ramp = fadeOut_;
        }
    for (int i = 0; i < shotCount_; ++i) {
        const MixSound& s = shots_[i];
        if (Voice* v = Start(s, true)) {
            v->key = 0;
            v->position = s.position;
            v->volume = s.volume;
            v->mute = s.mute;
        }
    }
    shotCount_ = 0;
}

void Mixer::MixVoice(Voice& v, int frames) {
    const float* d = v.sound->data.data();
    // A stereo clip (the music) keeps its own left and right: its ears read their own channel.
    const size_t ch = v.sound->channels == 2 ? 2 : 1, right = ch - 1;
    const size_t end = v.end;
    const double len = static_cast<double>(end - v.begin);
    float* bus = v.music ? music_.data() : effects_.data();
    const float ramp = v.ramp;
    for (int f = 0; f < frames; ++f) {
        v.gainL += std::clamp(v.targetL - v.gainL, -ramp, ramp);
        v.gainR += std::clamp(v.targetR - v.gainR, -ramp, ramp);
        if (v.finished) continue;
        const size_t i = static_cast<size_t>(v.pos);
        const float frac = static_cast<float>(v.pos - static_cast<double>(i));
        const size_t next = i + 1 < end ? i + 1 : v.begin;
        const bool edge = i + 1 >= end && !v.loop;
        const float a = d[i * ch], b = edge ? 0.0f : d[next * ch];
        const float ar = d[i * ch + right], br = edge ? 0.0f : d[next * ch + right];
        const float l = (a + (b - a) * frac) * v.gainL, r = (ar + (br - ar) * frac) * v.gainR;
        bus[2 * f] += l;
        bus[2 * f + 1] += r;
        send_[static_cast<size_t>(f)] += 0.5f * (l + r) * v.send;
        v.pos += v.step;
        if (v.pos >= static_cast<double>(end)) {
            if (v.loop) {
                v.pos = static_cast<double>(v.begin) + std::fmod(v.pos - static_cast<double>(v.begin), len);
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
    const bool arrived = v.gainL == v.targetL && v.gainR == v.targetR;
    // A new track has come up: from now on it follows mutes at the music's usual pace.
    if (arrived && v.ramp == fadeIn_) v.ramp = musicRamp_;
    if (arrived && v.targetL == 0 && v.targetR == 0 && v.releasing) v.active = false;
}

void Mixer::RenderChunk(float* out, int frames) {
    const size_t n = static_cast<size_t>(frames);
    std::fill_n(music_.begin(), 2 * n, 0.0f);
    std::fill_n(effects_.begin(), 2 * n, 0.0f);
    std::fill_n(send_.begin(), n, 0.0f);
    for (Voice& v : voices_)
        if (v.active) MixVoice(v, frames);
    // The bus: the music ducked under the dry effects, the room added, the master's ramp, then the
    // limiter. The limiter takes a peak over the ceiling down at once and eases back, so the sum
    // of any number of voices stays under it.
    const float master = current_.master;
    for (int f = 0; f < frames; ++f) {
        const float loud = std::max(std::fabs(effects_[2 * f]), std::fabs(effects_[2 * f + 1]));
        level_ += (loud - level_) * (loud > level_ ? duckAttack_ : levelRelease_);
        const float want = std::clamp(1 - 1.4f * (level_ - kDuckFrom), kDuckFloor, 1.0f);
        duck_ += (want - duck_) * (want < duck_ ? duckAttack_ : duckRelease_);
        out[2 * f] = music_[2 * f] * duck_ + effects_[2 * f];
        out[2 * f + 1] = music_[2 * f + 1] * duck_ + effects_[2 * f + 1];
    }
    room_.Process(send_.data(), out, frames);
    for (int f = 0; f < frames; ++f) {
        master_ += std::clamp(master - master_, -ramp_, ramp_);
        const float l = out[2 * f] * master_, r = out[2 * f + 1] * master_;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float want = peak > kCeiling ? kCeiling / peak : 1.0f;
        // The least gain wanted over the samples ahead: a window's minimum, kept as a queue of
        // rising values.
        while (minSize_ > 0 && minGain_[(minHead_ + minSize_ - 1) % kRing] >= want) --minSize_;
        minGain_[(minHead_ + minSize_) % kRing] = want;
        minAt_[(minHead_ + minSize_) % kRing] = sample_;
        ++minSize_;
        if (minAt_[minHead_] <= sample_ - kLook) minHead_ = (minHead_ + 1) % kRing, --minSize_;
        const float ahead = minGain_[minHead_];
        limiter_ += (ahead - limiter_) * (ahead < limiter_ ? attack_ : release_);
        const size_t at = static_cast<size_t>(sample_ % kLook);
        const float dl = delayed_[2 * at], dr = delayed_[2 * at + 1];
        delayed_[2 * at] = l;
        delayed_[2 * at + 1] = r;
        ++sample_;
        out[2 * f] = std::clamp(dl * limiter_, -kCeiling, kCeiling);
        out[2 * f + 1] = std::clamp(dr * limiter_, -kCeiling, kCeiling);
    }
}

void Mixer::Render(float* out, int frames) {
    TakePending();
    if (fresh_) {
        Apply();
        fresh_ = false;
    }
    for (Voice& v : voices_)
        if (v.active) Aim(v);
    for (int done = 0; done < frames; done += kChunk)
        RenderChunk(out + 2 * done, std::min(kChunk, frames - done));
    if (silent_.load(std::memory_order_relaxed))
        std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
}

}  // namespace dl::audio
