#pragma once
// A headless game whose every step is also mixed, as a device would hear it, so a test can listen
// to what the player hears frame by frame.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "monsters/AllClips.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WorldFeed.h"

namespace dl::testing {

struct HeardRun {
    static constexpr int kRate = 48000, kFrame = kRate / 60;
    MemoryPreferences prefs;
    std::unique_ptr<Game> game;
    std::unique_ptr<HeadlessDriver> driver;
    audio::Mixer mixer{kRate};
    std::unique_ptr<audio::WorldFeed> feed;
    std::vector<float> block = std::vector<float>(2 * kFrame);
    float rms = 0;  // of the last frame's sound
    std::ostringstream out;

    // Without the first run's tutorial, which would stop the runner.
    explicit HeardRun(int scene, int played = 3) {
        clips::MakeSounds();
        prefs.SetInt("played", played);
        Start(scene);
    }
    void Start(int scene) {
        driver.reset();
        feed.reset();
        game = std::make_unique<Game>(prefs);
        game->world().log().Capture(true);
        game->world().random().Seed(1);  // the same run every time
        driver = std::make_unique<HeadlessDriver>(*game);
        driver->SetStartScene(scene);
        driver->SetStepper([this](World& w) {
            w.Step();
            if (!feed) feed = std::make_unique<audio::WorldFeed>(w, mixer);
            feed->Feed();
            mixer.Render(block.data(), kFrame);
            double s = 0;
            for (float x : block) s += static_cast<double>(x) * x;
            rms = static_cast<float>(std::sqrt(s / static_cast<double>(block.size())));
        });
    }
    World& world() { return game->world(); }
    void Run(const std::string& script) { driver->RunScriptText(script, out); }
    // The mean loudness over the next n frames.
    float Listen(int n) {
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            driver->Step();
            sum += rms;
        }
        return static_cast<float>(sum / n);
    }
};

}  // namespace dl::testing
