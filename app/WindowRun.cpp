#include "app/WindowRun.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/GameAudio.h"
#include "app/HeadlessDriver.h"
#include "app/InputText.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/WindowLink.h"
#include "content/scenes/Scenes.h"
#include "engine/PostProcessing.h"
#include "engine/World.h"
#include "meta/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/Controllers.h"
#include "platform/sdl/ProcessClock.h"
#include "platform/sdl/Window.h"

namespace dl {

namespace {

sdl::WindowConfig ConfigOf(const Options& opt) {
    sdl::WindowConfig c;
    c.width = opt.width;
    c.height = opt.height;
    c.fullscreen = opt.fullscreen;
    // The phone's size unless another was asked for: shown, it shrinks to fit the display.
    c.fitDisplay = opt.width == Options{}.width && opt.height == Options{}.height;
    // A timed or pictured run of a set length must repeat: hidden, on the simulated clock. A
    // script has a length of its own.
    if (opt.benchFrames > 0)
        c.pacing = sdl::WindowConfig::Pacing::Bench;
    else if (!opt.screenshot.empty() && (opt.frames >= 0 || !opt.script.empty()))
        c.pacing = sdl::WindowConfig::Pacing::Unpaced;
    return c;
}

std::string FrameFigures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    auto pct = [&](double p) {
        size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
        return ms[std::min(i > 0 ? i - 1 : 0, ms.size() - 1)];
    };
    char line[128];
    std::snprintf(line, sizeof line, "frames %zu median %.1f ms p99 %.1f ms", ms.size(), pct(0.5), pct(0.99));
    return line;
}

// The heaviest picture the game can ask for: every effect on, each at its strongest.
void StrongestEffects(World& world) {
    PostProcessing* pp = world.renderSettings().postProcessing;
    if (!pp) return;
    pp->Blur = pp->Bloom = pp->Distortion = true;
    pp->BloomAmount = 15;
    pp->FrostAmount = 0.48f;
    pp->LensDistortion = 1;
    pp->PixelGlitch = 4;
}

// What every window run is made of. The same driver as a headless run, so scripts and the autopilot
// play the same game; the window only paces and draws each frame it asks for.
struct WindowedRun {
    WindowedRun(Game& game, const Options& options)
        : world(game.world()),
          opt(options),
          window(world, ConfigOf(options)),
          paced(ConfigOf(options).pacing == sdl::WindowConfig::Pacing::RealTime),
          driver(game) {}

    // What the sound's start opened closes after the start is done, and before the pads go.
    ~WindowedRun() {
        if (sound) sound->WaitForStart();
    }

    // The log, the seed, the script and the window; with sound, a recording, which is in step with
    // the frames from the first. An exit code when the run cannot start.
    std::optional<int> Open(bool withSound);
    // The device, made ready off the frames; without one the game plays on.
    void StartLiveSound();
    // The window's part of the frame the driver steps; true for the first, which is shown at once,
    // never put off to catch up with the clock.
    bool Frame();
    // Frames with sound and game pads. The first frame needs neither them nor the clips nor the
    // device: the pads come after it, and the clips and the device on a thread of their own, heard
    // from the frame after they are ready, so no frame waits for them.
    void StepWithSound();
    // As the player or the autopilot plays, until the window closes or the frame cap.
    void PlayToTheEnd();
    // Runs the frames; the exit code of what stopped them early, once it is told.
    std::optional<int> Drive(const std::function<void()>& frames);
    // The dump, the recording and the picture a run ends with, then the quit.
    int Finish();

    World& world;
    const Options& opt;
    std::string script;
    sdl::Window window;
    const bool paced;
    std::optional<GameAudio> sound;
    audio::AudioDevice device;
    // Game pads, plugged in now or later; off again before the window closes.
    std::optional<sdl::Controllers> pads;
    // Its stepper may hold a mode's locals: it steps only while that mode runs.
    HeadlessDriver driver;
    bool first = true;
    // Why the window would not open, when it would not.
    std::string windowRefused;
};

// The log writes to a copy of standard error of its own: the sound device's start silences
// descriptor 2 for a moment on the sound's thread (platform/audio/AudioDevice.cpp), and a line the
// game logs meanwhile must still be seen.
void WriteLogLine(std::string_view line) {
    static const int fd = ::dup(2);
    if (fd < 0) {
        std::cerr << line << "\n";
        return;
    }
    char newline = '\n';
    iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {&newline, 1}};
    static_cast<void>(::writev(fd, parts, 2));
}

// Tells the user why the run ends badly; the exit code for it.
int Tell(int code, const std::string& why) {
    std::cerr << "dreadlanes: " << why << "\n";
    return code;
}

std::optional<int> WindowedRun::Open(bool withSound) {
    world.log().SetSink(WriteLogLine);
    if (opt.seed) world.random().Seed(*opt.seed);
    if (!opt.script.empty()) {
        auto text = ReadScriptFile(opt.script);
        if (!text) return Tell(2, text.error);
        script = std::move(*text.value);
    }
    // Full screen as last chosen in the settings, or as the command line asks for this start.
    world.application().fullscreen = opt.fullscreen || settings::IsOn(world.prefs(), settings::kFullScreen);
    if (auto opened = window.Open(); !opened) {
        // Told once the window is gone, so a box is not shown over an empty window.
        windowRefused = opened.error;
        return 1;
    }
    if (withSound && !opt.recordAudio.empty()) {
        sound.emplace(world);
        if (auto started = sound->Record(opt.recordAudio); !started) return Tell(1, started.error);
        // A muted start records as long a file, and silence, as the headless one does.
        sound->mixer().SetSilent(opt.mute);
    }
    driver.SetStartScene(opt.scene);
    driver.SetAutoplay(opt.autoplay);
    driver.SetFrameCap(opt.frames);
    return std::nullopt;
}

void WindowedRun::StartLiveSound() {
    GameAudio::Later later;
    if (opt.mute)
        world.log().Info("sound: off (--mute)");
    else
        later.open = [this](audio::Mixer& mixer) { return device.Open(mixer); };
    sound.emplace(world, std::move(later));
}

bool WindowedRun::Frame() {
    if (!first) {
        window.Frame();
        return false;
    }
    first = false;
    if (paced)
        window.ShowFirstFrame();
    else
        window.Frame();
    return true;
}

void WindowedRun::StepWithSound() {
    driver.SetStepper([this](World&) {
        if (Frame()) {
            // Before the sound's thread starts, so SDL's subsystems are never started two at a time.
            pads.emplace();
            // A recording started before the first frame.
            if (!sound) StartLiveSound();
        }
        if (sound) sound->AfterStep();
    });
}

void WindowedRun::PlayToTheEnd() {
    if (opt.autoplay) driver.PlayOut(-1);
    while (driver.Step()) {
    }
}

std::optional<int> WindowedRun::Drive(const std::function<void()>& frames) {
    int code = 0;
    try {
        frames();
        return std::nullopt;
    } catch (const ScriptError& e) {
        code = Tell(2, ShownInput(opt.script, kShownPathChars) + ": " + e.what());
    } catch (const std::invalid_argument& e) {
        code = Tell(2, e.what());
    } catch (const std::exception& e) {
        code = Tell(1, e.what());
    }
    world.Quit();
    return code;
}

int WindowedRun::Finish() {
    if (opt.dump) std::cout << driver.Dump() << "\n";
    int code = 0;
    if (sound) {
        if (auto finished = sound->Finish(); !finished) code = Tell(1, finished.error);
    }
    if (!opt.screenshot.empty()) {
        if (auto shot = window.Screenshot(opt.screenshot); !shot) code = Tell(1, shot.error);
    }
    // A run that ends without the window being closed (a script, a frame count) quits all the same,
    // with the save that quitting makes; a closed window has quit already.
    world.Quit();
    return code;
}

// Played until the window closes, or for --frames, by the player or the autopilot.
int Play(WindowedRun& s) {
    s.StepWithSound();
    if (auto failed = s.Drive([&] { s.PlayToTheEnd(); })) return *failed;
    return s.Finish();
}

// A script's commands as a headless run takes them, pictured where it ends.
int RunScript(WindowedRun& s) {
    s.StepWithSound();
    if (auto failed = s.Drive([&] { s.driver.RunScriptText(s.script, std::cout); })) return *failed;
    return s.Finish();
}

// The autopilot's run timed frame by frame, then as many frames again with every effect at its
// strongest. It has no sound, so its figures are the picture's alone.
int Benchmark(WindowedRun& s) {
    const auto wanted = static_cast<size_t>(s.opt.benchFrames);
    // Step and picture of each frame, in milliseconds, once the run is under way.
    bool timing = false;
    std::vector<double> frameTimes, played;
    frameTimes.reserve(wanted + 1);
    played.reserve(frameTimes.capacity());
    s.driver.SetStepper([&](World&) {
        const auto t0 = std::chrono::steady_clock::now();
        if (s.Frame()) s.pads.emplace();
        if (timing)
            frameTimes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    });
    s.driver.SetAutoplay(true);
    s.driver.SetFrameCap(-1);
    auto timed = [&] { return frameTimes.size() >= wanted; };
    auto failed = s.Drive([&] {
        // The run's own frames count, from the first one in the corridor.
        constexpr long long kMaxLeadIn = 60 * 60;
        s.driver.StepUntil(kMaxLeadIn, [&] { return s.world.activeSceneIndex() == content::kRunScene; });
        timing = true;
        s.driver.StepUntil(-1, timed);
        // Then as many frames again with every effect at its strongest.
        played.swap(frameTimes);
        s.window.SetBeforeDraw(StrongestEffects);
        s.driver.StepUntil(-1, timed);
    });
    if (failed) return *failed;
    if (played.empty() || frameTimes.empty()) return Tell(1, "the run never started, no frames to time");
    std::cout << FrameFigures(played) << "\n"
              << FrameFigures(frameTimes) << " with every effect at its strongest\n";
    return 0;
}

// The milliseconds from the process's start to the first frame on screen; the game quits there.
int MeasureFirstFrame(WindowedRun& s) {
    std::optional<double> shownMs;
    s.driver.SetStepper([&](World& world) {
        if (!s.Frame()) return;
        // A window closed at once has shown nothing.
        if (!world.application().quitRequested) shownMs = sdl::ProcessClock::SinceStartMs();
        world.Quit();
    });
    if (auto failed = s.Drive([&] { s.PlayToTheEnd(); })) return *failed;
    if (!shownMs) return Tell(1, "the window closed before its first frame");
    if (*shownMs < 0) return Tell(1, "the system does not tell when the process started");
    std::printf("first frame %.1f ms\n", *shownMs);
    return 0;
}

}  // namespace

int RunWindow(Game& game, const Options& opt) {
    std::string refused;
    const int code = [&] {
        WindowedRun s(game, opt);
        const bool bench = opt.benchFrames > 0;
        if (auto failed = s.Open(!bench)) {
            refused = std::move(s.windowRefused);
            return *failed;
        }
        if (opt.firstFrame) return MeasureFirstFrame(s);
        if (bench) return Benchmark(s);
        if (!opt.script.empty()) return RunScript(s);
        return Play(s);
    }();
    if (!refused.empty()) TellStartFailure(opt, refused, std::cerr);
    return code;
}

}  // namespace dl
