#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <vector>

namespace dl::web {

namespace {

audio::Mixer* heard = nullptr;
std::vector<float> block;

// The audio context on the first gesture the browser lets sound start from (a finger lifted, a
// button pressed, a key), and a worklet playing the blocks the page's thread posts to it, silence
// when none is there; the context held while the page is hidden.
// clang-format off
EM_JS(void, dl_audio_listen, (int rate), {
    const worklet = `
        class Queue extends AudioWorkletProcessor {
            constructor() {
                super();
                this.blocks = [];
                this.at = 0;
                this.port.onmessage = (e) => this.blocks.push(e.data);
            }
            process(inputs, outputs) {
                const left = outputs[0][0], right = outputs[0][1];
                for (let i = 0; i < left.length; ++i) {
                    const b = this.blocks[0];
                    if (!b) { left[i] = right[i] = 0; continue; }
                    left[i] = b[this.at];
                    right[i] = b[this.at + 1];
                    this.at += 2;
                    if (this.at >= b.length) { this.blocks.shift(); this.at = 0; }
                }
                return true;
            }
        }
        registerProcessor("dreadlanes-mix", Queue);`;
    const start = async () => {
        if (Module.dlAudio) {
            if (Module.dlAudio.state === "suspended" && !document.hidden) Module.dlAudio.resume();
            return;
        }
        const ctx = new AudioContext({sampleRate: rate, latencyHint: "interactive"});
        Module.dlAudio = ctx;
        ctx.resume();
        const url = URL.createObjectURL(new Blob([worklet], {type: "text/javascript"}));
        await ctx.audioWorklet.addModule(url);
        const node = new AudioWorkletNode(ctx, "dreadlanes-mix", {numberOfInputs: 0, outputChannelCount: [2]});
        node.connect(ctx.destination);
        Module.dlAudioNode = node;
        Module.dlAudioSent = 0;
        Module.dlAudioFrom = ctx.currentTime;
    };
    for (const type of ["touchend", "pointerup", "mousedown", "keydown"]) window.addEventListener(type, start, true);
    document.addEventListener("visibilitychange", () => {
        if (!Module.dlAudio) return;
        if (document.hidden)
            Module.dlAudio.suspend();
        else
            Module.dlAudio.resume();
    });
});

// The frames of mix the worklet has yet to play, or -1 before it plays.
EM_JS(int, dl_audio_queued, (), {
    const ctx = Module.dlAudio;
    if (!Module.dlAudioNode || ctx.state !== "running") return -1;
    const played = Math.floor((ctx.currentTime - Module.dlAudioFrom) * ctx.sampleRate);
    // Behind (a stall, a hidden page): what was lost is not played late.
    if (played > Module.dlAudioSent) Module.dlAudioSent = played;
    return Module.dlAudioSent - played;
});

EM_JS(void, dl_audio_post, (const float* samples, int frames), {
    Module.dlAudioNode.port.postMessage(HEAPF32.slice(samples >> 2, (samples >> 2) + 2 * frames));
    Module.dlAudioSent += frames;
});

EM_JS(int, dl_audio_running, (), { return Module.dlAudio && Module.dlAudio.state === "running" ? 1 : 0; });
// clang-format on

// Blocks of 10 ms, kept 60 ms ahead of what plays: four frames at 60 Hz may pass between two
// top-ups without the sound running dry.
constexpr int kBlockFrames = 480;
constexpr int kAheadFrames = 2880;

}  // namespace

WebAudio::WebAudio(audio::Mixer& mixer) {
    heard = &mixer;
    block.assign(2 * kBlockFrames, 0);
    dl_audio_listen(mixer.rate());
}

void WebAudio::TopUp() {
    int queued = dl_audio_queued();
    if (queued < 0 || !heard) return;
    for (; queued < kAheadFrames; queued += kBlockFrames) {
        heard->Render(block.data(), kBlockFrames);
        dl_audio_post(block.data(), kBlockFrames);
    }
}

bool WebAudio::playing() {
    return dl_audio_running() != 0;
}

}  // namespace dl::web
