#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace dl::web {

namespace {

audio::Mixer* heard = nullptr;
std::vector<float> block;

// The audio context on the first gesture, a processor node pulling the mix a block at a time, and
// the context held while the page is hidden.
EM_JS(void, dl_audio_listen, (int rate, int frames), {
    const start = () => {
        if (Module.dlAudio) {
            if (Module.dlAudio.state === "suspended" && !document.hidden) Module.dlAudio.resume();
            return;
        }
        const ctx = new AudioContext({sampleRate: rate, latencyHint: "interactive"});
        const node = ctx.createScriptProcessor(frames, 0, 2);
        node.onaudioprocess = (ev) => {
            const n = ev.outputBuffer.length;
            const at = Module._dl_audio_render(n) >> 2;
            const left = ev.outputBuffer.getChannelData(0), right = ev.outputBuffer.getChannelData(1);
            for (let i = 0; i < n; ++i) {
                left[i] = HEAPF32[at + 2 * i];
                right[i] = HEAPF32[at + 2 * i + 1];
            }
        };
        node.connect(ctx.destination);
        Module.dlAudio = ctx;
        ctx.resume();
    };
    for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, start, true);
    document.addEventListener("visibilitychange", () => {
        if (!Module.dlAudio) return;
        if (document.hidden)
            Module.dlAudio.suspend();
        else
            Module.dlAudio.resume();
    });
});

EM_JS(int, dl_audio_running, (), { return Module.dlAudio && Module.dlAudio.state === "running" ? 1 : 0; });

// A block of the browser's size: 2048 frames at 48 kHz is 43 ms, as much as a phone's browser
// needs to never run dry while a frame is drawn.
constexpr int kBlockFrames = 2048;

}  // namespace

WebAudio::WebAudio(audio::Mixer& mixer) {
    heard = &mixer;
    block.assign(2 * kBlockFrames, 0);
    dl_audio_listen(mixer.rate(), kBlockFrames);
}

bool WebAudio::playing() {
    return dl_audio_running() != 0;
}

}  // namespace dl::web

// The next block of the mix, interleaved left and right, for the page's audio node.
extern "C" EMSCRIPTEN_KEEPALIVE float* dl_audio_render(int frames) {
    using dl::web::block;
    if (static_cast<size_t>(frames) * 2 > block.size()) block.assign(static_cast<size_t>(frames) * 2, 0);
    if (dl::web::heard)
        dl::web::heard->Render(block.data(), frames);
    else
        std::fill(block.begin(), block.end(), 0.0f);
    return block.data();
}
