// The least a window of ours can do: SDL2, an OpenGL 3.3 core context, a clear, one full-screen
// textured quad, a swap. What the game's start and frames cost is judged against this.
//
//   minimal_gl [--size WxH] [--first-frame | --bench-frames N]
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/ProcessClock.h"

namespace {

// The list is expanded twice inside Gl, once to declare a pointer and once to look it up, so a new
// entry here gets both. Functions called with their full gl prefix further down, such as glClear
// and glGenTextures, don't go through it.
#define MINIMAL_GL_FUNCTIONS(X)                            \
    X(PFNGLCREATESHADERPROC, CreateShader)                 \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                 \
    X(PFNGLCOMPILESHADERPROC, CompileShader)               \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                   \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)               \
    X(PFNGLATTACHSHADERPROC, AttachShader)                 \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                   \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                     \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)     \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                       \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)           \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)               \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)           \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D) \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)

// Every pointer is null until Load fills it, and Load needs a current context, so nothing may be
// called through this before main has created one.
struct Gl {
#define MINIMAL_GL_DECLARE(type, name) type name = nullptr;
    MINIMAL_GL_FUNCTIONS(MINIMAL_GL_DECLARE)
#undef MINIMAL_GL_DECLARE

    bool Load() {
        bool ok = true;
// CreateShader is looked up as "glCreateShader". The assignment runs even after an earlier lookup
// came back null, while ok stays false from the first null on.
#define MINIMAL_GL_LOAD(type, name)                                   \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    ok = ok && name;
        MINIMAL_GL_FUNCTIONS(MINIMAL_GL_LOAD)
#undef MINIMAL_GL_LOAD
        return ok;
    }
};

// One triangle strip over the whole target from the vertex index alone, so no buffer is needed.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// main points uTex at texture unit 0, the unit the checker texture is bound to.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUv); }
)";

struct Args {
    int width = 540, height = 960;
    bool firstFrame = false;
    long long benchFrames = 0;
};

// Accepts only a whole string of digits: "12x" fails because parsing stops before the end, "" and
// a number too big for long long fail through ec, and "-1" parses but is refused by the sign test.
// After a false return n may still have changed, as "12x" leaves 12 in it.
bool ParseCount(std::string_view v, long long& n) {
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    return ec == std::errc() && p == v.data() + v.size() && n >= 0;
}

// An option that lacks its value matches none of the named branches and ends in the last else, so
// it is refused like an unknown one. A repeated option overwrites the earlier value.
bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--first-frame") {
            a.firstFrame = true;
        } else if (arg == "--bench-frames" && hasValue) {
            // Zero is refused because benchFrames == 0 is how main knows that no bench was asked
            // for.
            if (!ParseCount(argv[++i], a.benchFrames) || a.benchFrames == 0) return false;
        } else if (arg == "--size" && hasValue) {
            const std::string_view v = argv[++i];
            const size_t x = v.find('x');
            long long w = 0, h = 0;
            // "540x960" splits at index 3 into "540" and "960"; "540x960x2" fails because "960x2"
            // is not all digits. The limits also keep the casts to int below exact.
            if (x == std::string_view::npos || !ParseCount(v.substr(0, x), w) ||
                !ParseCount(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
                return false;
            a.width = static_cast<int>(w), a.height = static_cast<int>(h);
        } else {
            return false;
        }
    }
    return !(a.firstFrame && a.benchFrames > 0);
}

// Gives 0 when the source does not compile. The caller carries on to the link and tests both
// shaders and the program together.
GLuint Compile(Gl& gl, GLenum kind, const char* src) {
    const GLuint s = gl.CreateShader(kind);
    gl.ShaderSource(s, 1, &src, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    return ok ? s : 0;
}

// The same figures, worked out the same way, as the game's --bench-frames.
void PrintFigures(std::vector<double> ms) {
    // Nearest rank on the sorted times: with 10 frames the median is the 5th (index 4) and p99 is
    // ceil(9.9) = 10th (index 9). The list must not be empty, since size() - 1 would wrap; main
    // calls this only with at least one frame timed.
    std::sort(ms.begin(), ms.end());
    auto pct = [&](double p) {
        size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
        return ms[std::min(i > 0 ? i - 1 : 0, ms.size() - 1)];
    };
    std::printf("frames %zu median %.1f ms p99 %.1f ms\n", ms.size(), pct(0.5), pct(0.99));
}

}  // namespace

// Exits with 2 for bad arguments, 1 when a step fails, 0 otherwise.
int main(int argc, char** argv) {
    Args args;
    if (!Parse(argc, argv, args)) {
        std::fprintf(stderr, "usage: minimal_gl [--size WxH] [--first-frame | --bench-frames N]\n");
        return 2;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "minimal_gl: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const bool bench = args.benchFrames > 0;
    // Hidden for timed frames, as the game's own are.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (bench ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window = SDL_CreateWindow("minimal_gl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          args.width, args.height, flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    Gl gl;
    // A failed window leaves context null too, so one test covers both, and the short circuit
    // keeps Load from running without a context.
    if (!context || !gl.Load()) {
        std::fprintf(stderr, "minimal_gl: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(bench ? 0 : 1);

    const GLuint vs = Compile(gl, GL_VERTEX_SHADER, kVertex), fs = Compile(gl, GL_FRAGMENT_SHADER, kFragment);
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.LinkProgram(program);
    GLint linked = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!vs || !fs || !linked) {
        std::fprintf(stderr, "minimal_gl: the shaders did not build\n");
        return 1;
    }
    gl.UseProgram(program);
    // glUniform1i writes to the program in use, so this has to follow UseProgram.
    gl.Uniform1i(gl.GetUniformLocation(program, "uTex"), 0);
    // The core profile refuses to draw without a vertex array bound, even though this one has no
    // attributes.
    GLuint vao = 0;
    gl.GenVertexArrays(1, &vao);
    gl.BindVertexArray(vao);

    // A small gradient with a checker over it: a texture worth filtering.
    constexpr int kTex = 256;
    std::vector<uint8_t> pixels(static_cast<size_t>(kTex) * kTex * 4);
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kTex + x) * 4];
            // Squares of 32 texels: x = 40, y = 0 gives 1 + 0, odd, so blue is 60; x = 40, y = 40
            // gives 1 + 1, even, so blue is 200.
            const bool check = ((x / 32) + (y / 32)) % 2 == 0;
            p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y);
            p[2] = check ? 200 : 60, p[3] = 255;
        }
    GLuint texture = 0;
    gl.ActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTex, kTex, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would
    // be incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    int w = 0, h = 0;
    // With high DPI allowed, the drawable can have more pixels than the window size asked for, so
    // the viewport and the off-screen target use this size.
    SDL_GL_GetDrawableSize(window, &w, &h);
    auto draw = [&] {
        glViewport(0, 0, w, h);
        glClearColor(0.05f, 0.05f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), which the strip joins
        // into two triangles.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    };

    int code = 0;
    if (bench) {
        // Off-screen, each frame finished, so a frame's cost is what the driver took to draw it.
        GLuint target = 0, fbo = 0;
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Setting up the target left it bound to unit 0. Without this, draw would sample the very
        // texture it renders into.
        glBindTexture(GL_TEXTURE_2D, texture);
        gl.GenFramebuffers(1, &fbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            std::fprintf(stderr, "minimal_gl: no off-screen target\n");
            return 1;
        }
        std::vector<double> ms;
        ms.reserve(static_cast<size_t>(args.benchFrames));
        for (long long i = 0; i < args.benchFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            SDL_Event e;
            // The events are dropped, but draining the queue counts towards the frame's time.
            while (SDL_PollEvent(&e)) {
            }
            draw();
            // Waits until the drawing is done; otherwise the clock could stop with commands still
            // queued.
            glFinish();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        PrintFigures(std::move(ms));
    } else {
        // A quit event ends the loop only after the current pass has drawn and swapped.
        for (bool first = true, running = true; running; first = false) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) running = false;
            draw();
            SDL_GL_SwapWindow(window);
            if (first && args.firstFrame) {
                // Read after the first swap, so the figure runs from process start through all the
                // set-up above; a negative value means the start time is not known.
                const double ms = dl::sdl::ProcessClock::SinceStartMs();
                if (ms < 0) {
                    std::fprintf(stderr, "minimal_gl: the system does not tell when the process started\n");
                    code = 1;
                } else {
                    std::printf("first frame %.1f ms\n", ms);
                }
                running = false;
            }
        }
    }
    // The context goes before the window it was created for, and both before SDL itself shuts
    // down.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}
