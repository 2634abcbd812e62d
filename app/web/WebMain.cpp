// The game in a web page: the same composition as app/main.cpp, with the browser's storage, the
// page's canvas and its events, stepped from the page's animation frames.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "app/GameAudio.h"
#include "app/HeadlessDriver.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "meta/Settings.h"
#include "monsters/AllClips.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WorldFeed.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPreferences.h"
#include "platform/web/WebView.h"
#include "sound/MadeClip.h"

using namespace dl;

namespace {

constexpr const char* kCanvas = "#canvas";
// Steps run at most this many times to catch up after a stall; beyond it the game slows down.
constexpr int kMaxCatchUp = 4;
// The clips are made a few at a time after the first frame, this long a frame at most (a long
// one alone may take more), so the page never stops for the seconds they take in all.
constexpr double kClipsMsPerFrame = 6;

// clang-format off
EM_JS(void, dl_console, (int level, const char* line), {
    const text = UTF8ToString(line);
    if (level >= 2)
        console.error(text);
    else if (level == 1)
        console.warn(text);
    else
        console.log(text);
});

// What keeps the page from starting, told where the player looks.
EM_JS(void, dl_refuse, (const char* why), {
    const text = UTF8ToString(why);
    console.error("dreadlanes: " + text);
    if (Module.refuse) Module.refuse(text);
});

EM_JS(int, dl_page_asks_autoplay, (), { return new URLSearchParams(location.search).has("autoplay") ? 1 : 0; });
EM_JS(int, dl_page_asks_steps, (), {
    const n = parseInt(new URLSearchParams(location.search).get("steps"), 10);
    return n > 0 && n <= 1000 ? n : 0;
});
// Full screen needs a gesture: it is asked for at the next finger lifted, button let go or key,
// and left at once. Leaving it by the browser's own means tells the game.
EM_JS(void, dl_want_fullscreen, (int on), {
    Module.dlWantFull = !!on;
    const apply = () => {
        const root = document.documentElement;
        if (Module.dlWantFull && !document.fullscreenElement && root.requestFullscreen)
            root.requestFullscreen().catch(() => {});
        if (!Module.dlWantFull && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    };
    if (!Module.dlFullHooked) {
        Module.dlFullHooked = true;
        for (const type of ["touchend", "pointerup", "keyup"]) window.addEventListener(type, apply, true);
        document.addEventListener("fullscreenchange", () => {
            if (document.fullscreenElement || !Module.dlWantFull) return;
            Module.dlWantFull = false;
            Module._dl_fullscreen_left();
        });
    }
    if (!on) apply();
});
// clang-format on

void WriteLogLine(std::string_view line) {
    const std::string s(line);
    const int level = s.rfind("error: ", 0) == 0 ? 2 : s.rfind("warning: ", 0) == 0 ? 1 : 0;
    dl_console(level, s.c_str());
}

struct Page {
    std::unique_ptr<web::WebPreferences> prefs;
    std::unique_ptr<Game> game;
    std::unique_ptr<web::WebView> view;
    std::unique_ptr<web::WebInput> input;
    std::unique_ptr<HeadlessDriver> driver;
    audio::Mixer mixer{GameAudio::kRate};
    std::optional<web::WebAudio> sound;
    std::optional<audio::WorldFeed> feed;
    std::vector<const clips::MadeClip*> clipsToMake;
    double clipsMs = 0;
    int clipFrames = 0;
    double nextStep = 0;
    int unpacedSteps = 0;
    bool fullscreen = false;  // the game's flag as last handed to the page
    long long drawn = 0;
    // The steps and the picture of the last frame drawn, as the page's thread spent them.
    double lastFrameMs = 0;
};

Page* page = nullptr;

double Seconds() {
    return emscripten_get_now() / 1000.0;
}

// The mixer is fed once every clip is made: the world's sources name them from the start.
void MakeSomeClips(Page& p) {
    if (p.clipsToMake.empty()) return;
    const double until = emscripten_get_now() + kClipsMsPerFrame;
    size_t made = 0;
    while (made < p.clipsToMake.size() && emscripten_get_now() < until)
        clips::Make(std::span(p.clipsToMake).subspan(made++, 1));
    p.clipsToMake.erase(p.clipsToMake.begin(), p.clipsToMake.begin() + static_cast<ptrdiff_t>(made));
    p.clipsMs += static_cast<double>(kClipsMsPerFrame) - (until - emscripten_get_now());
    ++p.clipFrames;
    if (!p.clipsToMake.empty()) return;
    char line[96];
    std::snprintf(line, sizeof line, "sound: %zu clips made in %.0f ms over %d frames", clips::All().size(),
                  p.clipsMs, p.clipFrames);
    p.game->world().log().Info(line);
    p.feed.emplace(p.game->world(), p.mixer);
}

// One animation frame: the steps that are due, at the game's rate whatever the display's, then one
// picture of the last.
void Frame() {
    const double began = emscripten_get_now();
    Page& p = *page;
    World& world = p.game->world();
    if (world.application().quitRequested) {
        emscripten_cancel_main_loop();
        return;
    }
    if (p.unpacedSteps > 0) {
        for (int k = 0; k < p.unpacedSteps && p.driver->Step(1); ++k) {
        }
    } else {
        const int rate = world.application().targetFrameRate > 0 ? world.application().targetFrameRate : 60;
        const double step = 1.0 / rate;
        const double now = Seconds();
        // Within a hair of the due time counts as due, so a display that matches the rate never skips.
        if (p.nextStep - now > 0.0005) return;
        for (int steps = 0; p.nextStep - now <= 0.0005 && steps < kMaxCatchUp; ++steps) {
            p.driver->Step(1);
            p.nextStep += step;
        }
        // Far behind (a hidden page, a stall): give up the lost time rather than race to catch up.
        if (now - p.nextStep > kMaxCatchUp * step) p.nextStep = now + step;
    }
    if (const bool want = world.application().fullscreen; want != p.fullscreen) {
        p.fullscreen = want;
        dl_want_fullscreen(want ? 1 : 0);
    }
    p.view->Render();
    p.sound->TopUp();
    p.lastFrameMs = emscripten_get_now() - began;
    if (++p.drawn == 1) {
        for (const AudioClip* c : clips::All())
            p.clipsToMake.push_back(static_cast<const clips::MadeClip*>(c));
        return;
    }
    MakeSomeClips(p);
}

const char* OnUnload(int, const void*, void*) {
    // The quit's save, as closing the window makes it.
    if (page && page->game) page->game->world().Quit();
    return nullptr;
}

}  // namespace

// For the page and its tests: the game's state as the headless dump gives it, and the frames drawn.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dl_dump() {
    static std::string dump;
    dump = page && page->driver ? page->driver->Dump() : "{}";
    return dump.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int dl_frames_drawn() {
    return page ? static_cast<int>(page->drawn) : 0;
}

// The browser left full screen (a key, a gesture of its own): the game's flag follows.
extern "C" EMSCRIPTEN_KEEPALIVE void dl_fullscreen_left() {
    if (!page || !page->game) return;
    page->game->world().application().fullscreen = false;
    page->fullscreen = false;
}

extern "C" EMSCRIPTEN_KEEPALIVE double dl_last_frame_ms() {
    return page ? page->lastFrameMs : 0;
}

int main() {
    page = new Page();
    auto opened = web::WebPreferences::Open();
    if (!opened) {
        dl_refuse(opened.error.c_str());
        return 1;
    }
    page->prefs = std::move(*opened.value);
    page->game = std::make_unique<Game>(*page->prefs);
    World& world = page->game->world();
    world.log().SetSink(WriteLogLine);
    // Told when the browser has written or refused a save, between two frames, where the desktop's
    // storage thread has its word handed to a later frame.
    page->prefs->SetErrorHandler([&world](std::string_view why) {
        if (SaveLoad* store = SaveLoad::Instance.get())
            store->StorageFailed(why);
        else
            world.log().Error("save: " + std::string(why));
    });
    page->prefs->SetRecoveryHandler([] {
        if (SaveLoad* store = SaveLoad::Instance.get()) store->StorageRecovered();
    });
    // Full screen as last chosen in the settings, from the first touch.
    world.application().fullscreen = settings::IsOn(world.prefs(), settings::kFullScreen);
    page->view = std::make_unique<web::WebView>(world, kCanvas);
    if (auto ready = page->view->Open(); !ready) {
        dl_refuse(ready.error.c_str());
        return 1;
    }
    page->input = std::make_unique<web::WebInput>(world, *page->view);
    // The screen's size before the first step, which lays the menu out for it.
    page->input->BeforeStep();
    page->sound.emplace(page->mixer);
    page->driver = std::make_unique<HeadlessDriver>(*page->game);
    page->driver->SetAutoplay(dl_page_asks_autoplay() != 0);
    page->driver->SetStepper([](World& w) {
        page->input->BeforeStep();
        w.Step();
        if (page->feed) page->feed->Feed();
    });
    // ?steps=N: N steps a frame on the world's simulated clock, as the window's unpaced runs take
    // them, for the autopilot's whole level in a test.
    page->unpacedSteps = dl_page_asks_steps();
    if (page->unpacedSteps == 0) {
        const double start = Seconds();
        world.SetRealClock([start] { return Seconds() - start; });
        page->nextStep = start;
    }
    emscripten_set_beforeunload_callback(nullptr, OnUnload);
    // The browser's own pace: one call per animation frame; main's locals are never needed again.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
