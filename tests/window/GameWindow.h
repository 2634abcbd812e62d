#pragma once
// The real game in a hidden window, stepped by the headless driver as the front end steps it, with
// ways to find where things of the scene land on the picture.
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "WindowTestSupport.h"
#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "platform/sdl/Mat4.h"
#include "run/SwipeController.h"
#include "tests/support/LogCheck.h"

namespace dl::test {

class GameWindow {
public:
    // A seeded game past its first run, so no tutorial stops the runner.
    explicit GameWindow(uint64_t seed, int w = 540, int h = 960)
        : config_(WindowConfigOf(w, h)), app_(game_.world(), config_) {
        prefs_.SetInt("played", 5);
        game_.world().random().Seed(seed);
        const Status opened = app_.Open();
        opened_ = opened.ok();
        EXPECT_TRUE(opened_) << opened.error;
        driver_.SetStepper([this](World&) { app_.Frame(); });
    }

    World& world() { return game_.world(); }
    // A logged error containing part is part of the test, not a fault.
    void ExpectLogged(std::string part) { log_.Expect(std::move(part)); }
    sdl::Window& app() { return app_; }
    HeadlessDriver& driver() { return driver_; }

    void Script(const std::string& text) {
        std::ostringstream out;
        driver_.RunScriptText(text, out);
    }
    // Steps until done() holds; false if it never did within maxFrames.
    template <class F>
    bool Until(long long maxFrames, F done) {
        return driver_.StepUntil(maxFrames, done);
    }
    // Menu, start, and the first frames of the corridor.
    bool StartRun() {
        Script("frames 5\nclick Start\n");
        return Until(600, [] { return SwipeController::Instance.get() != nullptr; });
    }
    sdl::PngImage Picture(const std::string& name) {
        sdl::PngImage img;
        EXPECT_TRUE(Done(app_.Capture(img)));
        KeepForLooking(img, name);
        return img;
    }

    // Where a point of the world lands in the picture, by the main camera.
    Vector2 OnScreen(Vector3 p) {
        const Camera* cam = world().mainCamera();
        const Transform& t = cam->transform();
        const float w = static_cast<float>(config_.width), h = static_cast<float>(config_.height);
        const sdl::Mat4 vp = sdl::Mat4::Perspective(cam->fieldOfView, w / h, cam->nearClip, cam->farClip) *
                             sdl::Mat4::View(t.position(), t.rotation());
        float x = 0, y = 0, wc = 0;
        const float in[4] = {p.x, p.y, p.z, 1};
        for (int k = 0; k < 4; ++k) {
            x += vp.at(0, k) * in[k];
            y += vp.at(1, k) * in[k];
            wc += vp.at(3, k) * in[k];
        }
        return {(x / wc + 1) * 0.5f * w, (1 - y / wc) * 0.5f * h};
    }
    // Pixels per world unit at the distance of p.
    float PixelsPerUnit(Vector3 p) {
        const Camera* cam = world().mainCamera();
        const Transform& t = cam->transform();
        const float depth = Vector3::Dot(p - t.position(), t.forward());
        return static_cast<float>(config_.height) /
               (2 * depth * std::tan(cam->fieldOfView * Mathf::Deg2Rad / 2));
    }
    // The pixel box of a UI element, top-left origin.
    struct Box {
        int x0, y0, x1, y1;
    };
    Box OnScreen(const UIRect& r) {
        UIRectF f = world().ui().RectOf(r);
        Vector2 tl = world().ui().ToPixels({f.x, f.y + f.h}, config_.width, config_.height);
        Vector2 br = world().ui().ToPixels({f.x + f.w, f.y}, config_.width, config_.height);
        return {int(tl.x), int(tl.y), int(br.x), int(br.y)};
    }

private:
    MemoryPreferences prefs_;
    Game game_{prefs_};
    // Fails the test on an error the game logged and carried on from.
    testing::LogCheck log_{game_.world().log()};
    sdl::WindowConfig config_;
    sdl::Window app_;
    HeadlessDriver driver_{game_};
    bool opened_ = false;
};

// Hue (0..1), saturation and value of a pixel.
struct Hsv {
    float h, s, v;
};
inline Hsv ToHsv(Rgb p) {
    const float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == r)
            h = std::fmod((g - b) / d, 6.0f);
        else if (mx == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
        if (h < 0) h += 1;
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}
inline float HueDistance(float a, float b) {
    float d = std::fabs(a - b);
    return std::min(d, 1 - d);
}

}  // namespace dl::test
