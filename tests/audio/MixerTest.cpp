// The mixer driven without a device: what a listener would hear from rendered blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/Mixer.h"

namespace dl::audio {
namespace {

constexpr int kRate = 48000;

// A tone that starts at zero; 6.2831853 is two pi. A length that holds whole cycles also loops
// without a seam: 0.25 s at 200 Hz is 12000 samples and exactly 50 cycles.
AudioSamples Sine(float hz, float seconds, float amp = 0.5f) {
    AudioSamples s;
    s.rate = kRate;
    s.data.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.data.size(); ++i)
        s.data[i] = amp * std::sin(6.2831853f * hz * static_cast<float>(i) / kRate);
    return s;
}

struct Heard {
    std::vector<float> pcm;  // interleaved
    // from and to count frames, not floats, so sample f of channel ch sits at 2 * f + ch. The
    // window is cut to what was rendered, and an empty one gives 0.
    float Rms(int ch, size_t from = 0, size_t to = SIZE_MAX) const {
        double sum = 0;
        size_t n = 0;
        for (size_t f = from; f < std::min(to, pcm.size() / 2); ++f, ++n)
            sum += pcm[2 * f + ch] * pcm[2 * f + ch];
        return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0;
    }
    float Peak() const {
        float m = 0;
        for (float x : pcm) m = std::max(m, std::fabs(x));
        return m;
    }
    // The largest step between neighbouring samples of one channel: a click shows as a jump.
    float Jump(int ch) const {
        float m = 0;
        // The first frame has no neighbour before it, so the loop starts at 1. Borders between
        // rendered blocks are checked like other steps, since pcm is continuous.
        for (size_t f = 1; f < pcm.size() / 2; ++f)
            m = std::max(m, std::fabs(pcm[2 * f + ch] - pcm[2 * f - 2 + ch]));
        return m;
    }
};

// Renders in blocks as a device would ask for them, with a shorter last one: 0.5 s is 24000
// frames, so 46 blocks of 512 and then 448. The mixer keeps its state, so the next call carries on
// where this one stopped.
Heard Render(Mixer& m, float seconds, int block = 512) {
    Heard h;
    h.pcm.resize(2 * static_cast<size_t>(seconds * kRate));
    for (size_t f = 0; f < h.pcm.size() / 2; f += static_cast<size_t>(block))
        m.Render(h.pcm.data() + 2 * f, static_cast<int>(std::min<size_t>(block, h.pcm.size() / 2 - f)));
    return h;
}

// The result points at the samples without copying them, so they must outlive the mixer's use of
// them. key tells one track from another between frames, and the tests pass 0 for one-shots. loop
// is set for those as well, yet they are expected to end.
MixSound Source(const AudioSamples& s, Vector3 at, uintptr_t key = 1) {
    MixSound m;
    m.key = key;
    m.plays = 1;
    m.sound = &s;
    m.position = at;
    m.loop = true;
    return m;
}

// A frame describes all tracks that should be playing at that moment, so a track left out of the
// list is one that has stopped.
MixFrame With(std::initializer_list<MixSound> sources, std::initializer_list<MixSound> shots = {}) {
    MixFrame f;
    for (const MixSound& s : sources) f.sources[f.sourceCount++] = s;
    for (const MixSound& s : shots) f.oneShots[f.oneShotCount++] = s;
    return f;
}

TEST(Mixer, AOneShotIsAsLoudAsItsVolumeAndPlaysToItsEndAlone) {
    const AudioSamples tone = Sine(440, 0.5f);
    // Each volume gets a new mixer, so no voice or gain left from the first tone can colour the
    // second.
    auto heard = [&](float volume) {
        Mixer m(kRate);
        MixSound shot = Source(tone, {0, 0, 1}, 0);
        shot.volume = volume;
        m.Submit(With({}, {shot}));
        Heard h = Render(m, 0.7f);
        EXPECT_EQ(m.activeVoices(), 0) << "a one-shot frees its voice at its end";
        // The clip ends at frame 24000 and the window starts at 26400, which leaves 50 ms for a
        // tail to die away.
        EXPECT_LT(h.Rms(0, kRate * 55 / 100), 1e-6f) << "nothing after the clip's end";
        return h.Rms(0, 0, kRate / 2);
    };
    const float quiet = heard(0.3f), full = heard(1);
    EXPECT_GT(full, 0.3f);
    // Both tones sit at the same place, so the effects of distance and panning cancel out in the
    // ratio and only the volume is left.
    EXPECT_NEAR(quiet / full, 0.3f, 0.02f);
}

TEST(Mixer, ASoundPansToTheSideItIsOnAndFadesWithDistance) {
    const AudioSamples tone = Sine(300, 1);
    struct Case {
        const char* what;
        Vector3 at, right;
        float leftOverRight;  // at least, or at most when below 1
    } cases[] = {
        {"on the left", {-3, 0, 1}, {1, 0, 0}, 3},
        {"on the right", {3, 0, 1}, {1, 0, 0}, 1 / 3.0f},
        {"on the left of a listener turned round", {3, 0, -1}, {-1, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer m(kRate);
        MixFrame f = With({Source(tone, c.at)});
        // right is the direction of the listener's right-hand side. In the third case the sound is
        // at x = 3 while right points to -x, so it lies 3 units to the left.
        f.right = c.right;
        m.Submit(f);
        Heard h = Render(m, 0.5f);
        // The first 4800 frames, 0.1 s, are skipped so that the onset of the sound does not count.
        const float ratio = h.Rms(0, kRate / 10) / h.Rms(1, kRate / 10);
        if (c.leftOverRight > 1)
            EXPECT_GT(ratio, c.leftOverRight);
        else
            EXPECT_LT(ratio, c.leftOverRight);
    }
    Mixer near(kRate), far(kRate);
    near.Submit(With({Source(tone, {0, 0, 2})}));
    far.Submit(With({Source(tone, {0, 0, 30})}));
    const float n = Render(near, 0.3f).Rms(0, kRate / 10), d = Render(far, 0.3f).Rms(0, kRate / 10);
    // The far sound is 15 times as distant, 30 against 2. It must fall below 40% of the near one
    // but still be heard.
    EXPECT_LT(d, n * 0.4f);
    EXPECT_GT(d, 0);
}

TEST(Mixer, AMutedTrackIsSilentAndComesBackWhereItHasGotToOnUnmute) {
    const AudioSamples tone = Sine(200, 2);
    Mixer m(kRate);
    MixSound track = Source(tone, {0, 0, 0});
    m.Submit(With({track}));
    const float playing = Render(m, 0.2f).Rms(0, kRate / 20);
    track.mute = true;
    m.Submit(With({track}));
    Heard muted = Render(m, 0.2f);
    // The first 960 frames, 20 ms, are left out because a mute may fade instead of cutting off,
    // which would click.
    EXPECT_LT(muted.Rms(0, kRate / 50), 1e-6f);
    EXPECT_EQ(m.activeVoices(), 1) << "a muted track keeps its voice";
    track.mute = false;
    m.Submit(With({track}));
    EXPECT_NEAR(Render(m, 0.2f).Rms(0, kRate / 20), playing, playing * 0.05f);
    // The player's mute, or a window out of focus, silences the whole mix the same way.
    MixFrame silenced = With({track});
    // The track itself is not muted here, so the silence can come only from the master level.
    silenced.master = 0;
    m.Submit(silenced);
    EXPECT_LT(Render(m, 0.2f).Rms(0, kRate / 50), 1e-6f);
}

TEST(Mixer, ALoopingClipRunsOnWithoutAGapOrAClick) {
    // 0.25 s of a 200 Hz sine: whole cycles, so the loop's seam is invisible in a perfect mix.
    const AudioSamples tone = Sine(200, 0.25f);
    Mixer m(kRate);
    m.Submit(With({Source(tone, {0, 0, 0})}));
    // 1.3 s plays the clip just over five times. Blocks of 333 frames do not divide its 12000, so
    // the seam falls inside a block and not neatly on a border.
    Heard h = Render(m, 1.3f, 333);
    // A window of 480 frames holds exactly two cycles of 200 Hz, so its loudness is the same
    // wherever it starts. A gap of even a few samples would lower it.
    for (size_t w = kRate / 20; w + kRate / 100 < h.pcm.size() / 2; w += kRate / 100)
        ASSERT_NEAR(h.Rms(0, w, w + kRate / 100), h.Rms(0, kRate / 20), 0.01f) << "window at " << w;
    // A sine's steepest step is amplitude * 2 pi * frequency / rate, here about 0.013. A larger
    // jump than that must come from the mixer.
    const float step = 0.5f * 6.2831853f * 200 / kRate;  // the steepest step of the sine itself
    EXPECT_LT(h.Jump(0), step * 1.1f);
}

TEST(Mixer, StoppingRestartingAndSwappingClipsNeverClick) {
    const AudioSamples a = Sine(150, 2, 0.8f), b = Sine(170, 2, 0.8f);
    Mixer m(kRate);
    MixSound s = Source(a, {0, 0, 0});
    Heard h;
    // Each part is appended to one recording, so the moment of each change lies inside it and Jump
    // can see it.
    auto play = [&](std::initializer_list<MixSound> sources) {
        m.Submit(With(sources));
        // 4497 frames are about 14.06 cycles at 150 Hz and 15.93 at 170 Hz, so a change meets the
        // wave away from zero, where a hard cut would show.
        Heard part = Render(m, 0.0937f, 256);  // off the sines' zero crossings
        h.pcm.insert(h.pcm.end(), part.pcm.begin(), part.pcm.end());
    };
    play({s});
    // The key stays the same, so the raised play count is the only sign that the track started
    // over.
    ++s.plays;  // restarted
    play({s});
    s.sound = &b;  // its clip swapped
    play({s});
    play({});  // stopped
    play({s});
    // The limit is about 0.045, 2.5 times the steepest step of the faster sine. It leaves room for
    // short fades, while a hard cut could jump by far more.
    const float sineStep = 0.8f * 6.2831853f * 170 / kRate;
    EXPECT_LT(h.Jump(0), sineStep * 2.5f);
    // Without this a silent mixer would pass, since silence has no jumps.
    EXPECT_GT(h.Rms(0), 0.2f);
}

TEST(Mixer, FortyVoicesAtOnceNeverClip) {
    AudioSamples loud;
    loud.rate = kRate;
    loud.data.assign(kRate, 0);
    // A square wave at full scale that changes sign every 60 samples, so the voices are all at
    // their extreme together and add up as badly as they can.
    for (size_t i = 0; i < loud.data.size(); ++i) loud.data[i] = (i / 60) % 2 ? 1.0f : -1.0f;
    Mixer m(kRate);
    MixFrame f;
    // Distinct keys from 100 to 119 make these 20 separate tracks. The one-shots share key 0 and
    // must still get a voice each.
    for (int i = 0; i < 20; ++i)
        f.sources[f.sourceCount++] = Source(loud, {0, 0, 1}, 100 + static_cast<uintptr_t>(i));
    for (int i = 0; i < 20; ++i) f.oneShots[f.oneShotCount++] = Source(loud, {0, 0, 1}, 0);
    m.Submit(f);
    // Less than the clip's one second, so the one-shots are still sounding when the voices are
    // counted.
    Heard h = Render(m, 0.8f);
    EXPECT_EQ(m.activeVoices(), 40);
    EXPECT_LE(h.Peak(), Mixer::kCeiling);
    EXPECT_GT(h.Rms(0), 0.5f) << "held under the ceiling, not silenced";
    EXPECT_LT(m.limiterGain(), 0.1f);
}

TEST(Mixer, OneShotsSubmittedBetweenTwoRendersAreAllHeard) {
    const AudioSamples tone = Sine(500, 0.2f);
    Mixer m(kRate);
    // No render comes between these three frames. Tracks may be taken from the latest frame alone,
    // but one-shots must be gathered from each, or only one voice would start.
    for (int i = 0; i < 3; ++i) m.Submit(With({}, {Source(tone, {0, 0, 1}, 0)}));
    float block[2 * 64];
    m.Render(block, 64);
    EXPECT_EQ(m.activeVoices(), 3);
}

// The room: a loud one-shot sent to it rings on for over a second after its clip has ended, and a
// sound with no send stays dry (the one-shot above ends in silence).
TEST(Mixer, AOneShotSentToTheRoomRingsOnForMoreThanASecond) {
    AudioSamples bang;
    bang.rate = kRate;
    bang.data.assign(kRate / 20, 0);
    for (size_t i = 0; i < bang.data.size(); ++i)
        bang.data[i] =
            0.8f * std::exp(-static_cast<float>(i) / 400.0f) * ((i * 7919) % 13 < 6 ? 1.0f : -1.0f);
    Mixer m(kRate);
    MixSound shot = Source(bang, {0, 0, 1}, 0);
    shot.send = 0.5f;
    m.Submit(With({}, {shot}));
    Heard h = Render(m, 3);
    // 10 ms windows after the clip: the tail's level in dB below the clip's own.
    auto db = [&](float at) {
        const size_t f = static_cast<size_t>(at * kRate);
        return 20 * std::log10(std::max(h.Rms(0, f, f + kRate / 100), 1e-9f) / h.Rms(0, 0, kRate / 20));
    };
    EXPECT_GT(db(0.5f), -35) << "a tail, not a click";
    EXPECT_GT(db(1.05f), -60) << "still ringing a second after the clip";
    EXPECT_LT(db(1.05f), db(0.5f) - 6) << "and dying away";
    EXPECT_GT(h.Rms(1, kRate / 2, kRate), 0) << "in both ears";
}

// Plays `music` as music at the listener for half a second: its level, heard alone.
float PlayMusicAlone(Mixer& m, MixSound& music) {
    music.music = true;
    m.Submit(With({music}));
    return Render(m, 0.5f).Rms(0, kRate / 4);
}

TEST(Mixer, TheMusicDucksUnderALoudEffectAndComesBack) {
    const AudioSamples bed = Sine(220, 2, 0.3f), scream = Sine(900, 0.6f, 0.8f);
    Mixer m(kRate);
    MixSound music = Source(bed, {0, 0, 0});
    const float alone = PlayMusicAlone(m, music);
    EXPECT_NEAR(m.duckGain(), 1, 0.01f);
    m.Submit(With({music}, {Source(scream, {0, 0, 1}, 0)}));
    Render(m, 0.3f);
    EXPECT_LT(m.duckGain(), 0.6f) << "down under the scream";
    Render(m, 2.5f);
    EXPECT_GT(m.duckGain(), 0.97f) << "back once it is over";
    EXPECT_NEAR(Render(m, 0.2f).Rms(0), alone, alone * 0.05f);
}

// The run's track giving way to the end's: no cut, the two overlap, the old one fades away.
TEST(Mixer, ATrackSwappedForAnotherFadesAcrossInsteadOfCutting) {
    const AudioSamples run = Sine(110, 4, 0.5f), end = Sine(165, 4, 0.5f);
    Mixer m(kRate);
    MixSound track = Source(run, {0, 0, 0});
    const float before = PlayMusicAlone(m, track);
    track.sound = &end;
    ++track.plays;
    m.Submit(With({track}));
    Heard across = Render(m, 3);
    // 50 ms after the swap the old track is still most of what is heard, with both voices on.
    EXPECT_GT(across.Rms(0, kRate / 20, kRate / 10), before * 0.8f);
    EXPECT_LT(across.Jump(0), 0.5f * 6.2831853f * 165 / kRate * 2);
    EXPECT_EQ(m.activeVoices(), 1) << "the old one gone after its fade";
    EXPECT_NEAR(across.Rms(0, 5 * kRate / 2), before, before * 0.1f) << "the new one at full level";
}

// A sound made in takes: every start plays one of them, never the one before, each at its own
// pitch and level.
TEST(Mixer, ASoundInTakesNeverPlaysTheSameTakeTwiceInARow) {
    AudioSamples hit;
    hit.rate = kRate;
    hit.takes = 4;
    const size_t one = kRate / 10;
    hit.data.assign(4 * one, 0);
    for (size_t t = 0; t < 4; ++t)
        for (size_t i = 0; i < one; ++i)  // take t: a tone of its own, rising by steps of 100 Hz
            hit.data[t * one + i] = 0.5f * std::sin(6.2831853f * static_cast<float>(300 + 100 * t) *
                                                    static_cast<float>(i) / kRate);
    Mixer m(kRate);
    std::vector<int> takes;
    for (int n = 0; n < 24; ++n) {
        m.Submit(With({}, {Source(hit, {0, 0, 1}, 0)}));
        Heard h = Render(m, 0.12f);
        // Zero crossings of the first 60 ms tell the take by its tone, even at a varied pitch.
        int crossings = 0;
        for (size_t f = 1; f < kRate * 6 / 100; ++f)
            crossings += (h.pcm[2 * f] > 0) != (h.pcm[2 * f - 2] > 0);
        const float hz = static_cast<float>(crossings) / (2 * 0.06f);
        takes.push_back(static_cast<int>(std::lround((hz - 300) / 100)));
        EXPECT_LT(h.Peak(), 0.5f * 1.3f) << "at most 2 dB over its volume";
    }
    for (size_t i = 1; i < takes.size(); ++i) EXPECT_NE(takes[i], takes[i - 1]) << "start " << i;
    for (int t = 0; t < 4; ++t) EXPECT_NE(std::count(takes.begin(), takes.end(), t), 0) << "take " << t;
}

TEST(Mixer, SilentMixesOnButHandsOutSilence) {
    const AudioSamples tone = Sine(300, 1);
    Mixer m(kRate);
    m.Submit(With({Source(tone, {0, 0, 1})}));
    m.SetSilent(true);
    EXPECT_EQ(Render(m, 0.3f).Peak(), 0);
    EXPECT_EQ(m.activeVoices(), 1);
    m.SetSilent(false);
    EXPECT_GT(Render(m, 0.1f).Rms(0), 0.2f);
}

// The main thread submits while the device's thread renders; run under the thread sanitizer too.
TEST(Mixer, SubmitAndRenderOnTwoThreads) {
    // The samples are declared before the mixer and the thread, and the thread is joined below, so
    // they exist for as long as it can read them.
    const AudioSamples tone = Sine(300, 0.5f);
    Mixer m(kRate);
    std::atomic<bool> done{false};
    std::thread device([&] {
        float block[2 * 256];
        while (!done) m.Render(block, 256);
    });
    MixSound s = Source(tone, {0, 0, 1});
    // The position sweeps from -3 to 3 and the play count goes from 1 to 4, so moves, restarts and
    // new one-shots all happen while the other thread renders.
    for (int frame = 0; frame < 2000; ++frame) {
        s.position.x = static_cast<float>(frame % 7) - 3;
        s.plays = 1 + static_cast<unsigned>(frame / 500);
        m.Submit(With({s}, {Source(tone, {1, 0, 1}, 0)}));
    }
    // The flag must be set before the join, or the rendering loop would never end and the join
    // would wait forever.
    done = true;
    device.join();
    // There is no sound to compare, because the timing differs from run to run. Reaching this line
    // without a crash or a hang is the result.
    SUCCEED();
}

// A stereo clip keeps its own left and right: a tone only on the left and another only on the
// right each come out of their own ear, at the clip's rate and across its loop, and a voice at
// the listener's side still leans that way.
TEST(Mixer, AStereoClipPlaysEachChannelToItsOwnEar) {
    AudioSamples pair;
    pair.rate = kRate / 2;
    pair.channels = 2;
    const size_t frames = static_cast<size_t>(0.25f * static_cast<float>(pair.rate));
    pair.data.resize(2 * frames);
    for (size_t i = 0; i < frames; ++i)
        pair.data[2 * i] =
            0.5f * std::sin(6.2831853f * 300 * static_cast<float>(i) / static_cast<float>(pair.rate));
    ASSERT_EQ(pair.frames(), frames);
    Mixer m(kRate);
    MixSound music = Source(pair, {});
    music.music = true;
    m.Submit(With({music}));
    const Heard h = Render(m, 1.0f);
    // Four times round the loop: as long as a mono clip of that many frames would last.
    EXPECT_NEAR(h.Rms(0, kRate / 10), 0.5f / std::sqrt(2.0f), 0.03f);
    EXPECT_LT(h.Rms(1, kRate / 10), 1e-4f) << "the left channel heard on the right";
    EXPECT_LT(h.Jump(0), 0.05f) << "a click at the loop's seam";

    // The same clip with the tone moved to the right, placed to the listener's left.
    for (size_t i = 0; i < frames; ++i) std::swap(pair.data[2 * i], pair.data[2 * i + 1]);
    Mixer side(kRate);
    side.Submit(With({Source(pair, {-6, 0, 0})}));
    const Heard s = Render(side, 0.5f);
    EXPECT_LT(s.Rms(0, kRate / 10), 1e-4f);
    EXPECT_GT(s.Rms(1, kRate / 10), 0.02f) << "the far ear still hears a little";
    EXPECT_LT(s.Rms(1, kRate / 10), 0.5f * h.Rms(0, kRate / 10));
}

}  // namespace
}  // namespace dl::audio
