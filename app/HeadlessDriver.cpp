/*
 * Turns script commands, autoplay or plain stepping into frames of the game. Frames all pass
 * through StepOne, which builds the start scene if needed, lets the autopilot queue a gesture,
 * feeds one finger event and then steps the world. Commands either act on the world at once or
 * queue a gesture and step until it is played out. RunHeadless sets the driver up from the
 * options, picks what drives it and turns failures into the exit code.
 */
#include "app/HeadlessDriver.h"

#include <memory>
#include <ostream>
#include <string>

#include "app/Game.h"
#include "app/GameAudio.h"
#include "app/InputText.h"
#include "app/Options.h"
#include "app/ServiceOptions.h"
#include "app/StateDump.h"
#include "engine/GameObject.h"
#include "engine/UI.h"
#include "engine/World.h"

namespace dl {

namespace {

// Frames a key may keep the pointer down before its gesture counts as done.
constexpr int kMaxKeyHold = 30;

// The first active object of that name whose button a player could press.
const UIRect* FindButton(World& world, std::string_view name) {
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->pendingDestroy() || o->name != name) continue;
        // An object of that name without an enabled button does not end the search, since a later
        // one may share the name.
        const UIButton* b = o->GetComponent<UIButton>();
        const UIRect* r = o->GetComponent<UIRect>();
        if (b && r && b->isActiveAndEnabled()) return r;
    }
    return nullptr;
}

}  // namespace

HeadlessDriver::HeadlessDriver(Game& game) : game_(game) {}

World& HeadlessDriver::world() {
    return game_.world();
}

// A cap of 0 stops the run before its first frame and a negative one never does. A quit the game
// asked for counts the same as a reached cap.
bool HeadlessDriver::stopped() const {
    return (cap_ >= 0 && frames_ >= cap_) || game_.world().application().quitRequested;
}

void HeadlessDriver::Boot() {
    // The flag makes later calls harmless, so whatever needs the scene can call this first without
    // reloading it.
    if (booted_) return;
    booted_ = true;
    if (startScene_ == 0)
        game_.Boot();
    else
        world().LoadScene(startScene_);
}

bool HeadlessDriver::StepOne(bool think) {
    // Tested before Boot, so a run that is already stopped builds no scene here.
    if (stopped()) return false;
    Boot();
    World& w = world();
    if (autoplay_ && think) autopilot_.Think(w, finger_);
    // Fed after Think, so a gesture the autopilot has just queued sends its first event in this
    // same frame.
    finger_.Feed(w.inputSource());
    if (stepper_)
        stepper_(w);
    else
        w.Step();
    ++frames_;
    return true;
}

// The frame that reaches the cap already returns false: with a cap of 3, the third Step() still
// steps but ends a loop on its result. Asking for 0 frames returns true even when the run has
// stopped.
bool HeadlessDriver::Step(long long n) {
    for (long long i = 0; i < n; ++i)
        if (!StepOne()) return false;
    return !stopped() || n == 0;
}

// The condition is asked before each step and again after the last, so what the final frame
// brought about is still noticed. With maxFrames 0 it is only tested, on a booted scene.
bool HeadlessDriver::StepUntil(long long maxFrames, const std::function<bool()>& done) {
    Boot();
    for (long long i = 0; maxFrames < 0 || i < maxFrames; ++i) {
        if (done()) return true;
        if (!StepOne()) return false;
    }
    return done();
}

Autopilot::Outcome HeadlessDriver::PlayOut(long long maxFrames) {
    StepUntil(maxFrames, [] { return Autopilot::Look() != Autopilot::Outcome::Playing; });
    // Looked at afresh because StepUntil tells only whether it ended in time; Playing here means
    // the frame limit, the cap or a quit came first.
    return Autopilot::Look();
}

// Each step feeds one event, so this drains the queue: two frames for a tap, six for a swipe. The
// autopilot adds nothing meanwhile, since Think returns while the finger is busy.
bool HeadlessDriver::WaitForFinger() {
    while (finger_.busy())
        if (!StepOne()) return false;
    return true;
}

bool HeadlessDriver::Gesture(const std::function<void()>& start) {
    // Starting a gesture resets the finger's queue, so one still under way, perhaps the
    // autopilot's, must finish first or its release would be lost.
    if (!WaitForFinger()) return false;
    start();
    return WaitForFinger();
}

std::string HeadlessDriver::Dump() {
    // A dump asked for before the first frame then shows the start scene rather than an empty
    // world.
    Boot();
    return DumpState(world(), frames_);
}

void HeadlessDriver::RunScriptText(std::string_view text, std::ostream& out) {
    Run(ParseScript(text), out);
}

void HeadlessDriver::Run(const std::vector<ScriptCommand>& commands, std::ostream& out) {
    for (const ScriptCommand& c : commands) {
        // Asked before each command, so Execute can ignore a step cut short: the rest of the
        // script is dropped here.
        if (stopped()) return;
        Execute(c, out);
    }
}

void HeadlessDriver::Execute(const ScriptCommand& c, std::ostream& out) {
    World& w = world();
    Input& in = w.inputSource();
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Seed:
            w.random().Seed(c.seed);
            break;
        case K::Frames:
            Step(c.count);
            break;
        case K::Press:
            // Goes straight to the input without running a frame; the next step is the first to
            // see it. The finger is told the point so that a later release can use it.
            in.PointerDown(c.x, c.y);
            finger_.Moved({c.x, c.y});
            break;
        case K::Move:
            in.PointerMove(c.x, c.y);
            finger_.Moved({c.x, c.y});
            break;
        case K::Release:
            in.PointerUp(finger_.position().x, finger_.position().y);
            break;
        case K::Swipe:
            Gesture([&] { finger_.Swipe(c.direction, in.screenWidth(), in.screenHeight()); });
            break;
        case K::Key: {
            if (!WaitForFinger()) return;
            // Read before the key goes in: if the script already holds the pointer down, waiting
            // for a release would only burn frames.
            const bool pointerFree = !in.GetMouseButton();
            Gesture([&] { finger_.Press(c.key); });
            // A key the game answers with the pointer (a press of the focused button) is under way
            // until it lets go; the autopilot waits for it as for any script gesture.
            for (int i = 0; pointerFree && i < kMaxKeyHold && in.GetMouseButton(); ++i)
                if (!StepOne(false)) return;
            break;
        }
        case K::Click: {
            // The button is looked up before any frame is stepped, so the scene must be built by
            // now.
            Boot();
            // Frames stepped here can change which buttons are active, so the lookup comes after
            // them.
            if (!WaitForFinger()) return;
            const UIRect* rect = FindButton(w, c.name);
            if (!rect) throw ScriptError(c.line, "no active button named " + QuotedInput(c.name));
            UIRectF r = w.ui().RectOf(*rect);
            Vector2 px = w.ui().ToPixels({r.x + r.w / 2, r.y + r.h / 2}, in.screenWidth(), in.screenHeight());
            Gesture([&] { finger_.Tap(px); });
            break;
        }
        case K::Pref:
            if (c.prefIsInt)
                w.prefs().SetInt(c.name, c.prefInt);
            else
                w.prefs().SetString(c.name, c.prefText);
            static_cast<void>(w.prefs().Save());  // a failed write stays pending for the next Save
            break;
        case K::Dump:
            out << Dump() << '\n' << std::flush;
            break;
        case K::Screen:
            in.SetScreen(c.width, c.height);
            break;
        case K::Ads:
        case K::Store:
            ApplyServiceCommand(game_, c);
            break;
    }
}

int RunHeadless(Game& game, const Options& opt, std::ostream& out, std::ostream& err) {
    World& world = game.world();
    world.log().SetSink([&err](std::string_view line) { err << line << "\n"; });
    // Seeded before anything boots, so the start scene already draws from the given seed.
    if (opt.seed) world.random().Seed(*opt.seed);
    HeadlessDriver driver(game);
    driver.SetStartScene(opt.scene);
    driver.SetAutoplay(opt.autoplay);
    driver.SetFrameCap(opt.frames);
    int code = 0;
    // Nothing to hear headless, unless the run is to be recorded.
    std::unique_ptr<GameAudio> sound;
    if (opt.recordAudio.empty()) {
        world.log().Info("sound: none in a headless run");
    } else {
        sound = std::make_unique<GameAudio>(world);
        // Muted, the recording still runs in step but holds only silence.
        sound->mixer().SetSilent(opt.mute);
        if (auto recording = sound->Record(opt.recordAudio); !recording) {
            err << "dreadlanes: " << recording.error << "\n";
            return 1;
        }
        // The sound follows each world step directly, so it is rendered for the time that step
        // took.
        driver.SetStepper([&sound](World& w) {
            w.Step();
            sound->AfterStep();
        });
    }
    try {
        if (!opt.script.empty()) {
            auto text = ReadScriptFile(opt.script);
            if (!text) {
                err << "dreadlanes: " << text.error << "\n";
                return 2;
            }
            // Caught here rather than below so that the message names the script.
            try {
                driver.RunScriptText(*text.value, out);
            } catch (const ScriptError& e) {
                err << "dreadlanes: " << ShownInput(opt.script, kShownPathChars) << ": " << e.what() << "\n";
                code = 2;
            }
        } else if (opt.autoplay) {
            // No frame limit of its own: the end of the run, the cap or a quit stops it.
            driver.PlayOut(-1);
        } else {
            // With neither script nor autoplay, frames run until the cap or a quit.
            while (driver.Step()) {
            }
        }
    } catch (const std::invalid_argument& e) {
        // Bad input ends with 2, as an unreadable script does; other failures end with 1.
        err << "dreadlanes: " << e.what() << "\n";
        code = 2;
    } catch (const std::exception& e) {
        err << "dreadlanes: " << e.what() << "\n";
        code = 1;
    }
    if (code == 0 && opt.dump) out << driver.Dump() << "\n";
    if (sound) {
        if (auto finished = sound->Finish(); !finished) {
            err << "dreadlanes: " << finished.error << "\n";
            // A recording that fails to close spoils a good run but does not replace an earlier
            // error code.
            if (code == 0) code = 1;
        }
    }
    // The end of a headless run is the game's quit, with the save a window's closing makes.
    world.Quit();
    return code;
}

}  // namespace dl
