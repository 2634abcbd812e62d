#pragma once
// A world wired as the game wires its own (in-memory preferences, the built-in services), a scene
// built in it, and the means to play it: frames, pointer and key input one event a frame, scripted
// draws. Its log is checked when it goes away (see LogCheck): a test declares every error it means
// to cause with ExpectLogged.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalReviewService.h"
#include "platform/local/LocalStore.h"
#include "platform/local/MainThreadDispatcher.h"
#include "tests/support/LogCheck.h"

namespace dl::testing {

class SceneHarness {
public:
    static constexpr uint64_t kSeed = 0x9E3779B97F4A7C15ull;

    // Declared before the world, which points at them.
    MemoryPreferences prefs;
    MainThreadDispatcher dispatcher;
    LocalReviewService review{dispatcher};
    // The network's clock is the world's, read only inside a frame.
    LocalAdService ads{dispatcher, [this] { return world.time().realtimeSinceStartup; }};
    LocalStore purchases;
    World world;

    SceneHarness() : SceneHarness(prefs) {}
    // A world on preferences of the test's own, such as a store that fails on purpose.
    explicit SceneHarness(IPreferences& store) : purchases(dispatcher, store), world(store) {
        // Tests replay: a fixed seed, as --seed gives a player's run.
        world.random().Seed(kSeed);
        Services& s = world.services();
        s.dispatcher = &dispatcher;
        s.review = &review;
        s.ads = &ads;
        s.purchases = &purchases;
    }
    SceneHarness(int screenWidth, int screenHeight) : SceneHarness() {
        world.inputSource().SetScreen(screenWidth, screenHeight);
    }
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    // Registers the scene under the index and name and loads it at once.
    void LoadScene(World::SceneBuilder build, int buildIndex = 1, std::string name = "Game") {
        world.RegisterScene(buildIndex, std::move(name), std::move(build));
        world.LoadScene(buildIndex);
    }

    // Each frame is followed by what a window does before it draws, so tests see the poses as shown.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        world.Step();
        world.PoseForDrawing();
    }
    // Steps until done() holds, at most maxFrames; a wait that runs out fails, naming what it was for.
    template <class Done>
    bool StepUntil(int maxFrames, Done&& done, std::string_view what) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        if (done()) return true;
        ADD_FAILURE() << "still waiting for " << what << " after " << maxFrames << " frames (frame "
                      << world.time().frameCount << "); the log ends:\n"
                      << log.Tail();
        return false;
    }

    // Pointer input in pixels, one event and one frame each.
    void Press(float x, float y) {
        world.inputSource().PointerDown(x, y);
        Step();
    }
    void MoveTo(float x, float y) {
        world.inputSource().PointerMove(x, y);
        Step();
    }
    void Release(float x, float y) {
        world.inputSource().PointerUp(x, y);
        Step();
    }
    // Press, move by (dx, dy) and release, from the centre of the screen.
    void Swipe(float dx, float dy = 0) {
        const Vector2 c = Centre();
        Press(c.x, c.y);
        MoveTo(c.x + dx, c.y + dy);
        Release(c.x + dx, c.y + dy);
    }
    // Down and up within one frame.
    void Tap(float x, float y) {
        world.inputSource().PointerDown(x, y);
        world.inputSource().PointerUp(x, y);
        Step();
    }
    void PressKey(Key k) {
        world.inputSource().KeyDown(k);
        Step();
        world.inputSource().KeyUp(k);
        Step();
    }
    Vector2 Centre() {
        const Input& in = world.inputSource();
        return {static_cast<float>(in.screenWidth()) / 2, static_cast<float>(in.screenHeight()) / 2};
    }

    // The values the next draws give, whatever their range.
    void Script(std::initializer_list<double> draws) { world.random().Script(draws); }

    void ExpectLogged(std::string part) { log.Expect(std::move(part)); }

    LogCheck log{world.log()};
};

}  // namespace dl::testing
