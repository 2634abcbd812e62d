#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/PostProcessing.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/InputBridge.h"
#include "platform/sdl/LightSmoother.h"
#include "platform/sdl/PostChain.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/RenderTexture.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/UIRenderer.h"
#include "platform/sdl/WorldPicture.h"

namespace dl {
namespace sdl {

namespace {

// Glyphs are stored this many pixels to the em: large enough for full-screen titles.
constexpr int kGlyphPixels = 80;
// Steps run at most this many times to catch up after a stall; beyond it the game slows down.
constexpr int kMaxCatchUp = 4;

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Size FitWithin(Size want, Size area) {
    if (want.width <= 0 || want.height <= 0) return want;
    if (want.width <= area.width && want.height <= area.height) return want;
    const int g = std::gcd(want.width, want.height);
    const int stepW = want.width / g, stepH = want.height / g;
    const int steps = std::min({g, area.width / stepW, area.height / stepH});
    if (steps > 0) return {steps * stepW, steps * stepH};
    // A shape whose lowest terms exceed the area: as near as whole pixels come.
    const double scale = std::min(static_cast<double>(area.width) / want.width,
                                  static_cast<double>(area.height) / want.height);
    return {std::max(1, static_cast<int>(want.width * scale)),
            std::max(1, static_cast<int>(want.height * scale))};
}

Window::Window(World& world, const WindowConfig& config) : world_(world), config_(config) {
    bench_ = config.pacing == WindowConfig::Pacing::Bench;
    paced_ = config.pacing == WindowConfig::Pacing::RealTime;
}

Window::~Window() {
    // GL objects go while their context is still current.
    benchTarget_.reset();
    post_.reset();
    ui_.reset();
    scene_.reset();
    batch_.reset();
    atlas_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Status Window::Open() {
    // A touch must reach the game once, as a finger; a mouse stays a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Sound opens apart (platform/audio), so a machine without a sound device still plays.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Status::Fail(std::string("cannot open a window: ") + SDL_GetError() +
                            " (no display? try xvfb-run -a)");
    sdlStarted_ = true;
    // The glyphs need no window: they are drawn while it opens. Not before SDL's start, which may
    // fork a child (for the session bus), best done while no other thread holds a lock.
    atlas_ = std::make_unique<GlyphAtlas>();
    Status glyphsReady;
    std::jthread glyphs([&] { glyphsReady = atlas_->Prepare(kGlyphPixels); });
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene has a depth buffer of its own (PostChain); the window is only laid onto.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool hidden = !paced_;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    // The command line's choice joins the game's; from here on the game's flag alone decides. A
    // hidden window opens at the size asked for, so its pictures have that size, and follows only
    // later changes of the flag.
    bool& full = world_.application().fullscreen;
    full = full || config_.fullscreen;
    if (full && !hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fullscreen_ = full;
    const bool fit = config_.fitDisplay && !hidden;
    const Size size = fit ? FittedSize() : Size{config_.width, config_.height};
    window_ = SDL_CreateWindow("Dread Lanes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    if (!window_) return Status::Fail(std::string("cannot open a window: ") + SDL_GetError());
    if (fit) {
        // The frame is known only now that the window is there.
        if (const Size framed = FittedSize(); framed != size) {
            SDL_SetWindowSize(window_, framed.width, framed.height);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Status::Fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    gl_ = std::make_unique<GLApi>();
    if (auto loaded = gl_->Load(); !loaded) return loaded;
    // Vsync where the driver offers it; the loop paces itself either way.
    if (!hidden && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    if (hidden) SDL_GL_SetSwapInterval(0);

    batch_ = std::make_unique<QuadBatch>();
    collector_ = std::make_unique<FrameCollector>();
    scene_ = std::make_unique<SceneRenderer>();
    ui_ = std::make_unique<UIRenderer>();
    input_ = std::make_unique<InputBridge>(world_);
    post_ = std::make_unique<PostChain>();
    lights_ = std::make_unique<LightSmoother>();
    glyphs.join();
    if (!glyphsReady) return glyphsReady;
    if (Status ready =
            OpenPicture(*gl_, *atlas_, *batch_, {*collector_, *lights_, *post_, *scene_, *ui_}, kGlyphPixels);
        !ready)
        return ready;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    world_.inputSource().SetScreen(ww, wh);
    if (bench_) {
        benchTarget_ = std::make_unique<RenderTexture>(*gl_);
        benchTarget_->Resize(drawableWidth(), drawableHeight(), GL_BGRA, false);
    }
    if (paced_) {
        nextStep_ = Seconds();
        const double start = nextStep_;
        world_.SetRealClock([start] { return Seconds() - start; });
    }
    return Status::Ok();
}

Size Window::FittedSize() const {
    const Size want{config_.width, config_.height};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return want;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window_ && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    return FitWithin(want, {usable.w - left - right, usable.h - top - bottom});
}

void Window::ShowFirstFrame() {
    if (!PollEvents()) return;
    if (paced_) WaitForStep();
    if (world_.application().quitRequested) return;
    StepOnce();
    Render();
    SDL_GL_SwapWindow(window_);
    // The first picture takes longer than a step (the driver makes its first programs): the next
    // step is due as it is shown, and the time it took is given up rather than caught up with
    // steps whose pictures are left out.
    if (paced_) nextStep_ = Seconds();
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

bool Window::PollEvents() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->Handle(e, ww, wh);
    bool& want = world_.application().fullscreen;
    if (input_->TakeFullscreenToggle()) want = !want;
    if (want != fullscreen_) {
        fullscreen_ = want;
        SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (input_->quitRequested()) {
        world_.Quit();
        return false;
    }
    return true;
}

void Window::StepOnce() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    input_->BeforeStep(ww, wh);
    world_.Step();
    ++frame_;
}

bool Window::Advance() {
    if (!PollEvents() || world_.application().quitRequested) return false;
    StepOnce();
    return true;
}

void Window::RenderTo(int width, int height, bool steady) {
    if (width <= 0 || height <= 0) return;  // minimised
    glViewport(0, 0, width, height);
    DrawWorld(world_, {*collector_, *lights_, *post_, *scene_, *ui_}, width, height, steady);
}

void Window::Render() {
    RenderTo(drawableWidth(), drawableHeight(), true);
}

Status Window::Capture(PngImage& image, bool steady) {
    const int w = drawableWidth(), h = drawableHeight();
    // An off-screen target of the window's size, so captures never depend on what the window shows.
    RenderTexture target(*gl_);
    if (!target.Resize(w, h, GL_BGRA, false)) return Status::Fail("screenshot: no off-screen target");
    RenderTo(w, h, steady);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
    image.width = w;
    image.height = h;
    image.rgb.resize(static_cast<size_t>(w) * h * 3);
    // GL's rows run up from the bottom.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            uint8_t* d = &image.rgb[(static_cast<size_t>(y) * w + x) * 3];
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
        }
    return Status::Ok();
}

Status Window::Screenshot(const std::string& path) {
    PngImage image;
    if (auto captured = Capture(image); !captured) return captured;
    return image.Write(path);
}

void Window::WaitForStep() {
    const int rate = world_.application().targetFrameRate > 0 ? world_.application().targetFrameRate : 60;
    const double step = 1.0 / rate;
    double now = Seconds();
    // Within a hair of the due time counts as due, so a vsync that matches the rate never skips.
    while (nextStep_ - now > 0.0005) {
        const double wait = nextStep_ - now;
        SDL_Delay(wait > 0.002 ? static_cast<Uint32>((wait - 0.001) * 1000) : 0);
        if (!PollEvents()) return;
        now = Seconds();
    }
    nextStep_ += step;
    // Far behind (a stall, a dragged window): give up the lost time rather than race to catch up.
    if (now - nextStep_ > kMaxCatchUp * step) nextStep_ = now;
}

void Window::Frame() {
    if (!PollEvents()) return;
    if (paced_) WaitForStep();
    if (world_.application().quitRequested) return;
    StepOnce();
    if (beforeDraw_) beforeDraw_(world_);
    if (bench_) {
        gl_->BindFramebuffer(GL_FRAMEBUFFER, benchTarget_->framebuffer());
        RenderTo(drawableWidth(), drawableHeight(), true);
        glFinish();
        return;
    }
    if (!paced_) return;
    // Behind the clock, the next step is due at once: draw later, up to a few steps late.
    if (Seconds() > nextStep_ && skipped_ < kMaxCatchUp) {
        ++skipped_;
        return;
    }
    skipped_ = 0;
    Render();
    SDL_GL_SwapWindow(window_);
}

}  // namespace sdl
}  // namespace dl
