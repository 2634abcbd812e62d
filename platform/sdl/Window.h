#pragma once
// The game's world in a window: SDL2 window and input, OpenGL 3.3 core picture, and the pace of the
// steps. It reads and feeds the world through the engine only; what to play is its driver's choice.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Result.h"
#include "platform/sdl/PngFile.h"

struct SDL_Window;

namespace dl {

class World;

namespace sdl {

class FrameCollector;
class GlyphAtlas;
class InputBridge;
class LightSmoother;
class PostChain;
class QuadBatch;
class RenderTexture;
class SceneRenderer;
class UIRenderer;
struct GLApi;

struct WindowConfig {
    enum class Pacing {
        // Shown; steps on the real clock at the game's frame rate, each drawn and presented.
        RealTime,
        // Hidden; steps as fast as they are asked for, on the world's simulated clock, drawn only
        // for a capture, so pictures repeat.
        Unpaced,
        // Hidden and unpaced; every step drawn off-screen and finished, so a frame's cost can be timed.
        Bench,
    };
    int width = 540, height = 960;
    // A shown window opens as large as the display's usable area allows, up to width x height and
    // of their shape; otherwise at width x height, whatever the display.
    bool fitDisplay = false;
    bool fullscreen = false;
    Pacing pacing = Pacing::RealTime;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// The largest size of want's shape that is no larger than want and fits in area. The shape is
// kept exactly in whole steps of its lowest terms (9 x 16 for 540 x 960) where area allows one.
Size FitWithin(Size want, Size area);

class Window {
public:
    Window(World& world, const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Status Open();
    // Frame for the first frame: its picture is presented even when its step ran late, where Frame
    // would put the picture off to catch up with the clock.
    void ShowFirstFrame();

    // One frame as a driver asks for it: the window's events, a wait until the step is due (when
    // paced), the step, then the picture. Once the window closes the world is told to quit.
    void Frame();
    // Unpaced: the window's events and one step. False once the window or the world has quit.
    bool Advance();
    long long frame() const { return frame_; }
    // Called after each step of Frame, before its picture: what a benchmark changes to draw.
    void SetBeforeDraw(std::function<void(World&)> f) { beforeDraw_ = std::move(f); }

    // Draws the world as it stands into the back buffer.
    void Render();
    // Draws the world into an image of the window's size: as a single picture, or as the next of
    // the steady frames Render has drawn, which may draw on the frame before.
    Status Capture(PngImage& image, bool steady = false);
    // Captures and writes a PNG.
    Status Screenshot(const std::string& path);

    SDL_Window* window() const { return window_; }
    // Size of the picture in pixels.
    int drawableWidth() const;
    int drawableHeight() const;

private:
    // The display's usable area, less the frame a window manager puts around the window, once the
    // window shows what its frame takes.
    Size FittedSize() const;
    void StepOnce();
    bool PollEvents();
    void WaitForStep();
    // steady: one of a run of frames, which may draw from the one before (see PostChain::Begin).
    void RenderTo(int width, int height, bool steady);

    World& world_;
    WindowConfig config_;
    bool paced_ = true, bench_ = false;
    long long frame_ = 0;
    double nextStep_ = 0;
    int skipped_ = 0;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool fullscreen_ = false;  // the game's flag as last put on the window
    std::unique_ptr<GLApi> gl_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<FrameCollector> collector_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UIRenderer> ui_;
    std::unique_ptr<InputBridge> input_;
    std::unique_ptr<PostChain> post_;
    std::unique_ptr<LightSmoother> lights_;
    std::function<void(World&)> beforeDraw_;
    std::unique_ptr<RenderTexture> benchTarget_;
};

}  // namespace sdl
}  // namespace dl
