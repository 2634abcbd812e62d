#pragma once
// The game in a window: SDL2 window and input, OpenGL 3.3 core picture, paced at the game's
// target frame rate.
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

// The window front end of main(): boots the game and plays until the window closes.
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
    // opt gives the size, full screen, --frames, --screenshot and --bench-frames.
    WindowApp(World& world, const Options& opt);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    bool Open(std::string* error);

    // Called before each step with the number of the frame about to run, from 0: scripted input
    // and the autopilot go here.
    std::function<void(long long frame)> beforeStep;
    // False ends the run early (a script that has finished).
    std::function<bool()> keepGoing;

    // Plays until the window closes, the world quits or the frame count is reached; then writes
    // the screenshot. The benchmark prints its one line to out. Returns the exit status.
    int Run(std::ostream& out, std::ostream& err);

    // One unpaced frame: the window's events, then a step. False once the window or the world
    // has quit.
    bool Advance();
    long long frame() const { return frame_; }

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
    void RenderTo(int width, int height);

    World& world_;
    Options opt_;
    long long frame_ = 0;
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
};

}  // namespace sdl
}  // namespace dl
