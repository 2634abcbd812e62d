#pragma once
// The mixer heard through the page's Web Audio. Browsers let a page make sound only after the
// player has touched it, so the sound starts with the first touch, click or key; it stops while
// the page is hidden. The mix is made on the page's one thread, after its frames, and posted a
// little ahead to an audio worklet that plays it.
#include "platform/audio/Mixer.h"

namespace dl::web {

class WebAudio {
public:
    // Waits for the first touch from here on, for as long as the page lives: it is made once and
    // never goes (app/web/WebMain.cpp). The mixer's rate is asked of the browser.
    explicit WebAudio(audio::Mixer& mixer);
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // After each frame: mixes what the worklet will play next.
    void TopUp();
    // Whether the browser is playing the mix: after the first touch, while the page is shown.
    static bool playing();
};

}  // namespace dl::web
