#pragma once
// The game in a window: SDL2 window and input, OpenGL 3.3 core picture, paced at the game's
// target frame rate.
#include <algorithm>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "platform/sdl/PngFile.h"

struct SDL_Window;

namespace dl {

class Game;
class World;

// The window front end of main(): boots the game and plays until the window closes, driven by
// --script or --autoplay when given, like a headless run.
int RunWindow(Game& game, const Options& opt);

namespace sdl {

class FrameCollector;
class GlyphAtlas;
class InputBridge;
class QuadBatch;
class SceneRenderer;
class UIRenderer;
struct GLApi;

class WindowApp {
public:
    // opt gives the size and full screen; --bench-frames and --screenshot with --frames make the
    // window hidden and unpaced, on the simulated clock, so pictures and timings repeat.
    WindowApp(World& world, const Options& opt);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    bool Open(std::string* error);

    // One frame as a driver asks for it: the window's events, a wait until the step is due (when
    // paced), the step, then the picture. Once the window closes the world is told to quit.
    void Frame();
    // Unpaced: the window's events and one step. False once the window or the world has quit.
    bool Advance();
    long long frame() const { return frame_; }

    // Frame times in milliseconds (step and picture), recorded while timing is on.
    void SetTiming(bool on) {
        timing_ = on;
        if (on) frameTimes_.reserve(static_cast<size_t>(std::max<long long>(opt_.benchFrames, 0)) + 1);
    }
    const std::vector<double>& frameTimes() const { return frameTimes_; }

    // Draws the world as it stands into the back buffer.
    void Render();
    // Draws the world into an image of the window's size.
    bool Capture(PngImage& image, std::string* error);

    SDL_Window* window() const { return window_; }
    InputBridge& input() { return *input_; }
    // Size of the picture in pixels.
    int drawableWidth() const;
    int drawableHeight() const;

private:
    void StepOnce();
    bool PollEvents();
    void WaitForStep();
    void RenderTo(int width, int height);

    World& world_;
    Options opt_;
    bool paced_ = true, bench_ = false;
    long long frame_ = 0;
    double clockStart_ = 0, nextStep_ = 0;
    int skipped_ = 0;
    bool timing_ = false;
    std::vector<double> frameTimes_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    std::unique_ptr<GLApi> gl_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<FrameCollector> collector_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UIRenderer> ui_;
    std::unique_ptr<InputBridge> input_;
    struct Target;
    std::unique_ptr<Target> benchTarget_;
};

}  // namespace sdl
}  // namespace dl
