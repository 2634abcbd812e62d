// The mixer's CPU per second of sound, on a load like a busy moment of a run: both tracks and the
// score's two layers looping, six monsters' voices moving about the listener and a one-shot every
// half second, fed and rendered a sixtieth of a second at a time as a recording is. One iteration is one
// second of sound, so its time is the CPU per second. BM_MakeMusic times the making of the score's tracks on
// one thread.
//
//     mixer_bench --shot NAME FILE.wav   writes the one-shot NAME as the game plays it, room and all,
//                                        with three seconds after it for its tail to be measured

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "monsters/AllClips.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"
#include "platform/audio/WorldFeed.h"
#include "sound/Clips.h"
#include "sound/Synth.h"

namespace {

using namespace dl;

constexpr int kRate = 48000, kBlock = kRate / 60;

const AudioSamples* SoundOf(const char* name) {
    return clips::ByName(name)->sound;
}

void BM_MixerSecond(benchmark::State& state) {
    clips::MakeSounds();
    const char* const voices[] = {"cobra_rattle", "spider_skitter", "slender_static",
                                  "shark_splash", "siren_call",     "clown_laugh"};
    const char* const shots[] = {"hit", "door_lock", "door_creak", "coin_pickup"};
    audio::Mixer mixer(kRate);
    std::vector<float> out(2 * kBlock);
    audio::MixFrame frame;
    long long block = 0;
    for (auto _ : state) {
        for (int b = 0; b < 60; ++b, ++block) {
            frame.sourceCount = 0;
            auto add = [&frame](uintptr_t key, const AudioSamples* s, Vector3 at, bool loop) {
                audio::MixSound& m = frame.sources[frame.sourceCount++];
                m = {};
                m.key = key;
                m.sound = s;
                m.position = at;
                m.loop = loop;
            };
            add(1, clips::kRunTrack.sound, {}, true);
            add(2, clips::kHeartbeat.sound, {}, true);
            add(3, clips::kRunStrings.sound, {}, true);
            add(4, clips::kRunDrums.sound, {}, true);
            for (int v = 0; v < 6; ++v) {
                const float z = 30.0f - static_cast<float>((block + v * 40) % 240) * 0.15f;
                add(static_cast<uintptr_t>(10 + v), SoundOf(voices[v]),
                    {static_cast<float>(v % 3 - 1) * 2, 0, z}, true);
            }
            frame.oneShotCount = 0;
            if (block % 30 == 0) {
                audio::MixSound& m = frame.oneShots[frame.oneShotCount++];
                m = {};
                m.sound = SoundOf(shots[block / 30 % 4]);
                m.position = {0, 0, 2};
            }
            mixer.Submit(frame);
            mixer.Render(out.data(), kBlock);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixerSecond)->Unit(benchmark::kMillisecond);

// The score's making on one thread: the five stereo tracks, which are most of the start-up's clips
// by length. One iteration makes all five.
// With an argument, that one track alone (in the order below).
void BM_MakeMusic(benchmark::State& state) {
    const clips::MadeClip* const music[] = {&clips::kMenuTheme, &clips::kRunTrack, &clips::kRunStrings,
                                            &clips::kRunDrums, &clips::kEndTrack};
    const auto one = state.range(0);
    std::vector<float> d;
    for (auto _ : state)
        for (long i = 0; i < static_cast<long>(std::size(music)); ++i) {
            if (one >= 0 && i != one) continue;
            const clips::MadeClip* c = music[i];
            d.assign(synth::Samples(c->rate, c->length) * static_cast<size_t>(c->channels), 0);
            c->recipe(d, c->rate, c->length);
            benchmark::DoNotOptimize(d.data());
        }
}
BENCHMARK(BM_MakeMusic)->Arg(-1)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

int WriteShot(const std::string& name, const std::string& path) {
    clips::MakeSounds();
    const AudioClip* clip = clips::ByName(name);
    if (!clip) {
        std::fprintf(stderr, "no clip called %s\n", name.c_str());
        return 2;
    }
    audio::Mixer mixer(kRate);
    audio::WavWriter wav;
    if (auto opened = wav.Open(path, kRate); !opened) {
        std::fprintf(stderr, "%s\n", opened.error.c_str());
        return 1;
    }
    audio::MixFrame frame;
    audio::MixSound& m = frame.oneShots[frame.oneShotCount++];
    m.sound = clip->sound;
    m.position = {0, 0, 2};
    m.send = audio::kShotSend;
    mixer.Submit(frame);
    std::vector<float> out(2 * kBlock);
    const int blocks = static_cast<int>((clip->length + 3) * 60);
    for (int b = 0; b < blocks; ++b) {
        mixer.Render(out.data(), kBlock);
        wav.Write(out.data(), kBlock);
    }
    return wav.Close() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--shot") return WriteShot(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
