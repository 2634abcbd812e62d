#pragma once
// Runs the game with no window or sound: a fixed frame duration, input from a script or the
// autopilot, state as JSON lines.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/Autopilot.h"
#include "app/Script.h"

namespace dl {

class Game;
class World;
struct Options;

class HeadlessDriver {
public:
    explicit HeadlessDriver(Game& game);

    void SetStartScene(int buildIndex) { startScene_ = buildIndex; }
    void SetAutoplay(bool on) { autoplay_ = on; }
    // At most this many frames in all; negative for no cap.
    void SetFrameCap(long long cap) { cap_ = cap; }
    // Steps one frame once its input is queued; the window front end paces and draws here.
    void SetStepper(std::function<void(World&)> step) { stepper_ = std::move(step); }

    // Builds the start scene, once. Frame-stepping commands do it themselves, so the commands before
    // them (seed, screen, pref) shape the start scene.
    void Boot();
    // Parses the whole script first; throws ScriptError for a bad line (nothing runs) or for a command
    // that fails when it runs. Stops quietly at the frame cap or when the game quits.
    void RunScriptText(std::string_view text, std::ostream& out);
    void Run(const std::vector<ScriptCommand>& commands, std::ostream& out);

    // Steps up to n frames; false once the frame cap or a quit has stopped the run.
    bool Step(long long n = 1);
    // Steps until done() holds (true) or maxFrames have passed, the cap or a quit (false).
    bool StepUntil(long long maxFrames, const std::function<bool()>& done);
    // Until the autopilot's run is over: the end screen or a lost run's result screen.
    Autopilot::Outcome PlayOut(long long maxFrames);

    std::string Dump();
    long long frames() const { return frames_; }
    bool stopped() const;
    World& world();
    Finger& finger() { return finger_; }

private:
    void Execute(const ScriptCommand& c, std::ostream& out);
    bool Gesture(const std::function<void()>& start);
    bool WaitForFinger();
    // think: the autopilot may start a gesture before the step.
    bool StepOne(bool think = true);

    Game& game_;
    Finger finger_;
    Autopilot autopilot_;
    int startScene_ = 0;
    bool autoplay_ = false;
    bool booted_ = false;
    long long cap_ = -1;
    long long frames_ = 0;
    std::function<void(World&)> stepper_;
};

// What app/main.cpp calls for --headless.
int RunHeadless(Game& game, const Options& opt, std::ostream& out, std::ostream& err);

}  // namespace dl
