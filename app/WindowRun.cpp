#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameAudio.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "app/Script.h"
#include "content/FullScreenSetting.h"
#include "content/Scenes.h"
#include "engine/PostProcessing.h"
#include "engine/World.h"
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

}  // namespace

int RunWindow(Game& game, const Options& opt) {
    World& world = game.world();
    world.log().SetSink([](std::string_view line) { std::cerr << line << "\n"; });
    if (opt.seed) world.random().Seed(*opt.seed);
    std::string script, error;
    if (!opt.script.empty() && !ReadScriptFile(opt.script, script, error)) {
        std::cerr << "dreadlanes: " << error << "\n";
        return 2;
    }
    // Full screen as last chosen in the settings, or as the command line asks for this start.
    world.application().fullscreen = opt.fullscreen || FullScreenSetting::Stored(world.prefs());
    sdl::Window window(world, ConfigOf(opt));
    if (auto opened = window.Open(); !opened) {
        std::cerr << "dreadlanes: " << opened.error << "\n";
        return 1;
    }
    const bool bench = opt.benchFrames > 0;
    // Sound: a recording in step with the frames from the first, or the device; without one the
    // game plays on. A timed run has none, so its figures are the picture's alone. The clips take
    // longer to make than the window takes to open and show its first frame, which needs neither
    // them nor the device nor the game pads: all three come after it, ahead of the second frame.
    std::optional<GameAudio> sound;
    audio::AudioDevice device;
    // Game pads, plugged in now or later; off again before the window closes.
    std::optional<sdl::Controllers> pads;
    auto startSound = [&]() -> Status {
        sound.emplace(world);
        if (!opt.recordAudio.empty()) return sound->Record(opt.recordAudio);
        if (opt.mute) {
            world.log().Info("sound: off (--mute)");
        } else if (auto opened = device.Open(sound->mixer()); !opened) {
            world.log().Info("sound: no audio device (" + opened.error + "), playing silent");
        }
        return Status::Ok();
    };
    if (!bench && !opt.recordAudio.empty()) {
        if (auto started = startSound(); !started) {
            std::cerr << "dreadlanes: " << started.error << "\n";
            return 1;
        }
    }
    // Step and picture of each frame, in milliseconds, once the run is under way.
    bool timing = false;
    std::vector<double> frameTimes, played;
    if (bench) {
        frameTimes.reserve(static_cast<size_t>(opt.benchFrames) + 1);
        played.reserve(frameTimes.capacity());
    }

    // The same driver as a headless run, so scripts and the autopilot play the same game; the
    // window only paces and draws each frame it asks for.
    HeadlessDriver driver(game);
    driver.SetStartScene(opt.scene);
    const bool paced = ConfigOf(opt).pacing == sdl::WindowConfig::Pacing::RealTime;
    bool first = true;
    std::optional<double> firstFrameMs;  // from the process's start, once it is shown
    driver.SetStepper([&](World&) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!first) {
            window.Frame();
        } else {
            first = false;
            // The first frame is shown at once, never put off to catch up with the clock.
            if (paced)
                window.ShowFirstFrame();
            else
                window.Frame();
            if (opt.firstFrame) {
                // A window closed at once has shown nothing.
                if (!world.application().quitRequested) firstFrameMs = sdl::ProcessClock::SinceStartMs();
                world.Quit();
                return;
            }
            pads.emplace();
            // A recording started before the first frame: this start only looks for a device, and a
            // missing one does not stop the run.
            if (!bench && !sound) static_cast<void>(startSound());
        }
        if (sound) sound->AfterStep();
        if (timing)
            frameTimes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    });
    driver.SetAutoplay(opt.autoplay || bench);
    driver.SetFrameCap(bench ? -1 : opt.frames);
    try {
        if (bench) {
            // The run's own frames count, from the first one in the corridor.
            constexpr long long kMaxLeadIn = 60 * 60;
            driver.StepUntil(kMaxLeadIn, [&] { return world.activeSceneIndex() == content::kRunScene; });
            timing = true;
            driver.StepUntil(-1,
                             [&] { return static_cast<long long>(frameTimes.size()) >= opt.benchFrames; });
            // Then as many frames again with every effect at its strongest.
            played.swap(frameTimes);
            window.SetBeforeDraw(StrongestEffects);
            driver.StepUntil(-1,
                             [&] { return static_cast<long long>(frameTimes.size()) >= opt.benchFrames; });
        } else if (!opt.script.empty()) {
            driver.RunScriptText(script, std::cout);
        } else {
            if (opt.autoplay) driver.PlayOut(-1);
            while (driver.Step()) {
            }
        }
    } catch (const ScriptError& e) {
        std::cerr << "dreadlanes: " << opt.script << ": " << e.what() << "\n";
        world.Quit();
        return 2;
    } catch (const std::invalid_argument& e) {
        std::cerr << "dreadlanes: " << e.what() << "\n";
        world.Quit();
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "dreadlanes: " << e.what() << "\n";
        world.Quit();
        return 1;
    }
    if (opt.firstFrame) {
        if (!firstFrameMs || *firstFrameMs < 0) {
            std::cerr << "dreadlanes: "
                      << (firstFrameMs ? "the system does not tell when the process started"
                                       : "the window closed before its first frame")
                      << "\n";
            return 1;
        }
        std::printf("first frame %.1f ms\n", *firstFrameMs);
        return 0;
    }
    if (bench) {
        if (played.empty() || frameTimes.empty()) {
            std::cerr << "dreadlanes: the run never started, no frames to time\n";
            return 1;
        }
        std::cout << FrameFigures(played) << "\n"
                  << FrameFigures(frameTimes) << " with every effect at its strongest\n";
        return 0;
    }
    if (opt.dump) std::cout << driver.Dump() << "\n";
    int code = 0;
    if (sound) {
        if (auto finished = sound->Finish(); !finished) {
            std::cerr << "dreadlanes: " << finished.error << "\n";
            code = 1;
        }
    }
    if (!opt.screenshot.empty()) {
        if (auto shot = window.Screenshot(opt.screenshot); !shot) {
            std::cerr << "dreadlanes: " << shot.error << "\n";
            code = 1;
        }
    }
    // A run that ends without the window being closed (a script, a frame count) quits all the same,
    // with the save that quitting makes; a closed window has quit already.
    world.Quit();
    return code;
}

}  // namespace dl
