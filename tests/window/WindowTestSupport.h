#pragma once
// What the window tests share: a window over a world, and ways to judge a picture by its pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Preferences.h"
#include "engine/Result.h"
#include "engine/World.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/Window.h"

namespace dl::test {

// A step that may fail as a test's verdict, with its reason as the message.
inline ::testing::AssertionResult Done(const Status& status) {
    if (status) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << status.error;
}

// Without a virtual X display the tests run on SDL's off-screen driver; where that cannot give an
// OpenGL 3.3 context either, there is no picture to judge and they skip.
inline bool DisplayUsable() {
    static const bool usable = [] {
        if (!std::getenv("DL_NO_XVFB")) return true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext c = w ? SDL_GL_CreateContext(w) : nullptr;
        if (c) SDL_GL_DeleteContext(c);
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return c != nullptr;
    }();
    return usable;
}

#define DL_NEED_DISPLAY()                                                                     \
    do {                                                                                      \
        if (!DisplayUsable()) GTEST_SKIP() << "no xvfb-run, and no off-screen OpenGL either"; \
    } while (0)

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb PixelAt(const sdl::PngImage& img, int x, int y) {
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    const uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.width + x) * 3];
    return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Share of the pixels of a box (pixels, top-left origin) that pass a test.
template <class F>
double Share(const sdl::PngImage& img, int x0, int y0, int x1, int y1, F pass) {
    long n = 0, hit = 0;
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x, ++n)
            if (pass(PixelAt(img, x, y))) ++hit;
    return n ? static_cast<double>(hit) / static_cast<double>(n) : 0.0;
}

// Where a camera at the origin looking down +z puts a point, by the pinhole formula.
inline Vector2 Project(Vector3 p, float fovY, int w, int h) {
    const float f = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const float nx = p.x / p.z * f / aspect, ny = p.y / p.z * f;
    return {(nx + 1) * 0.5f * static_cast<float>(w), (1 - ny) * 0.5f * static_cast<float>(h)};
}

// A hidden, unpaced window on the simulated clock, so pictures repeat.
inline sdl::WindowConfig WindowConfigOf(int w = 540, int h = 960) {
    sdl::WindowConfig c;
    c.width = w;
    c.height = h;
    c.pacing = sdl::WindowConfig::Pacing::Unpaced;
    return c;
}

inline std::string TempPath(const std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string id = std::string(t->test_suite_name()) + "-" + t->name() + "-" + name;
    for (char& c : id)
        if (c == '/') c = '-';
    return std::string(dir ? dir : "/tmp") + "/dl-window-" + id;
}

// With DL_WINDOW_PICTURES set, pictures are kept in the temporary folder to look at.
inline void KeepForLooking(const sdl::PngImage& img, const std::string& name) {
    if (!std::getenv("DL_WINDOW_PICTURES")) return;
    static_cast<void>(img.Write(TempPath(name + ".png")));
}

}  // namespace dl::test
