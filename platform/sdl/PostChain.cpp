#include "platform/sdl/PostChain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace dl::sdl {

namespace {

// One triangle over the whole target; the texture coordinates run 0..1 across it.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A quarter of the size: four filtered reads average each 4 x 4 block.
const char* kDown = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSrc;
uniform vec2 uStep;
void main() {
    vec3 c = texture(uSrc, vUv + uStep * vec2(-1.0, -1.0)).rgb + texture(uSrc, vUv + uStep * vec2(1.0, -1.0)).rgb +
             texture(uSrc, vUv + uStep * vec2(-1.0, 1.0)).rgb + texture(uSrc, vUv + uStep * vec2(1.0, 1.0)).rgb;
    fragColor = vec4(c * 0.25, 1.0);
}
)";

// Nine taps of a Gaussian in five filtered reads, along uStep.
const char* kBlur = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSrc;
uniform vec2 uStep;
void main() {
    vec3 c = texture(uSrc, vUv).rgb * 0.2270270;
    c += (texture(uSrc, vUv + uStep * 1.3846154).rgb + texture(uSrc, vUv - uStep * 1.3846154).rgb) * 0.3162162;
    c += (texture(uSrc, vUv + uStep * 3.2307692).rgb + texture(uSrc, vUv - uStep * 3.2307692).rgb) * 0.0702703;
    fragColor = vec4(c, 1.0);
}
)";

// Every effect in one pass; an effect at zero leaves the picture as it was.
const char* kFinal = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;  // alpha: how much the floor mirrors there
uniform sampler2D uMirrorTex;
uniform sampler2D uSoftTex;
uniform sampler2D uNoise;
uniform sampler3D uLut;
uniform vec4 uAspect;  // width / height, noise tiles, game time
uniform vec4 uLens;    // bulge, sway, channel split
uniform vec4 uGlitch;  // amount 0..1, time slot, rows, columns
uniform vec4 uSoft;    // edge blur, bloom gain, vignette
uniform vec4 uMirror;  // strength, ripple
uniform vec4 uGrade;   // on, scale, offset
uniform vec4 uFrost;   // reach 0..0.48

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

// Above the knee light rolls off towards white instead of clipping.
vec3 Knee(vec3 c) {
    vec3 over = max(c - 0.7, 0.0);
    return min(c, 0.7) + 0.3 * (1.0 - exp(-over / 0.3));
}

void main() {
    vec2 uv = vUv;
    // Pixel glitch: rows of blocks jump sideways and turn coarse, anew several times a second.
    float g = uGlitch.x;
    vec2 cell = floor(vec2(vUv.x * uGlitch.w, vUv.y * uGlitch.z));
    float hit = step(1.0 - 0.5 * g, Hash(vec2(cell.y, uGlitch.y))) * step(0.35, Hash(cell + uGlitch.y));
    uv.x += hit * (Hash(vec2(uGlitch.y, cell.y)) - 0.5) * 0.3 * g;
    uv = mix(uv, (floor(uv * vec2(96.0, 170.0)) + 0.5) / vec2(96.0, 170.0), hit);
    // Lens: the middle bulges towards the eye, the corners stay put, and the whole sways.
    vec2 d = (uv - 0.5) * vec2(uAspect.x, 1.0);
    float corner = 0.25 * (uAspect.x * uAspect.x + 1.0);
    uv = 0.5 + (uv - 0.5) * (1.0 + uLens.x * dot(d, d)) / (1.0 + uLens.x * corner);
    uv += uLens.y * vec2(sin(uv.y * 13.0 + uAspect.z * 2.1), cos(uv.x * 11.0 + uAspect.z * 1.7));
    // Frost creeps in from the edges with a ragged front; under it the scene is seen through ice.
    vec4 n = texture(uNoise, vUv * vec2(uAspect.x, 1.0) * uAspect.y);
    vec2 q = abs(vUv - 0.5) * 2.0;
    float edge = 0.6 * max(q.x, q.y) + 0.2828 * length(q);
    float front = 1.0 - uFrost.x * 1.3;
    float frost = smoothstep(front - 0.05, front + 0.05, edge + (n.r - 0.5) * 0.3) * min(uFrost.x * 12.0, 1.0);
    uv += (n.gb - 0.5) * 0.03 * frost;

    vec4 s = texture(uScene, uv);
    vec3 c = vec3(texture(uScene, uv + vec2(uLens.z * (1.0 + hit), 0.0)).r, s.g,
                  texture(uScene, uv - vec2(uLens.z, 0.0)).b);
    c += texture(uMirrorTex, uv + (n.ab - 0.5) * uMirror.y).rgb * s.a * uMirror.x;
    vec3 soft = texture(uSoftTex, uv).rgb;
    // The rim: from a little over half way out to the corners, clear of the task and the lanes.
    float rim = smoothstep(0.45, 1.0, length((vUv - 0.5) * 2.0) * 0.7071);
    c = mix(c, soft, uSoft.x * rim);
    // Bloom: the blurred picture laid over itself, its bright parts most.
    float lum = dot(soft, vec3(0.299, 0.587, 0.114));
    c += soft * (0.35 + 0.65 * smoothstep(0.08, 0.6, lum)) * uSoft.y;
    c = mix(c, Knee(c), min(uSoft.y * 4.0, 1.0));
    c = mix(c, texture(uLut, clamp(c, 0.0, 1.0) * uGrade.y + uGrade.z).rgb, uGrade.x);
    vec3 ice = mix(soft * 0.5 + vec3(0.5, 0.6, 0.7), vec3(0.88, 0.95, 1.0), n.r * n.r);
    c = mix(c, ice, frost * (0.6 + 0.35 * n.r));
    c *= 1.0 - uSoft.z * rim;
    fragColor = vec4(c, 1.0);
}
)";

constexpr int kNoiseSize = 128;
constexpr float kNoiseTiles = 1.6f;  // across the picture's height
// Bloom gain per unit of BloomAmount: the end of the level, at 15, lays the blurred picture nearly
// twice over itself.
constexpr float kBloomGain = 0.12f;
constexpr float kSoftSpread = 1.5f;  // blur taps apart, in quarter-size pixels
constexpr float kMirrorRipple = 0.012f;
constexpr float kGlitchPerSecond = 12;
constexpr float kGlitchRows = 36, kGlitchColumns = 6;

uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Value noise that tiles over the texture: a lattice of period cells, smoothly interpolated.
float Lattice(int x, int y, int period, uint32_t seed) {
    const float fx = static_cast<float>(x) * static_cast<float>(period) / kNoiseSize,
                fy = static_cast<float>(y) * static_cast<float>(period) / kNoiseSize;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    auto at = [&](int i, int j) {
        const uint32_t h = Mix(static_cast<uint32_t>((i % period) * 7919 + (j % period) * 104729) ^ seed);
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = smooth(fx - static_cast<float>(x0)), ty = smooth(fy - static_cast<float>(y0));
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

// Red: the veins of ice crystals (ridged noise); green and blue: the ice's refraction; alpha with
// blue: the floor's ripple.
std::vector<uint8_t> FrostNoise() {
    std::vector<uint8_t> px(static_cast<size_t>(kNoiseSize) * kNoiseSize * 4);
    for (int y = 0; y < kNoiseSize; ++y)
        for (int x = 0; x < kNoiseSize; ++x) {
            float ridge = 0, amp = 0.55f;
            for (int o = 0, period = 4; o < 4; ++o, period *= 2, amp *= 0.5f)
                ridge += amp *
                         (1 - std::fabs(2 * Lattice(x, y, period, 0x51ed27u + static_cast<uint32_t>(o)) - 1));
            const float v[4] = {std::clamp(ridge * ridge * 1.1f, 0.0f, 1.0f), Lattice(x, y, 16, 0xa341u),
                                Lattice(x, y, 16, 0x9e37u), Lattice(x, y, 32, 0x2545u)};
            uint8_t* p = &px[(static_cast<size_t>(y) * kNoiseSize + x) * 4];
            for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::lround(v[k] * 255));
        }
    return px;
}

}  // namespace

PostChain::~PostChain() {
    if (!gl_) return;
    for (auto& g : grades_)
        if (g.texture) glDeleteTextures(1, &g.texture);
    if (noise_) glDeleteTextures(1, &noise_);
    if (identity_) glDeleteTextures(1, &identity_);
    if (vao_) gl_->DeleteVertexArrays(1, &vao_);
}

bool PostChain::Init(GLApi& gl, std::string* error) {
    gl_ = &gl;
    scene_ = std::make_unique<RenderTexture>(gl);
    mirror_ = std::make_unique<RenderTexture>(gl);
    soft_ = std::make_unique<RenderTexture>(gl);
    softScratch_ = std::make_unique<RenderTexture>(gl);
    if (!down_.Build(gl, kVertex, kDown, error) || !blur_.Build(gl, kVertex, kBlur, error) ||
        !final_.Build(gl, kVertex, kFinal, error))
        return false;
    uDownStep_ = down_.Uniform("uStep");
    uBlurStep_ = blur_.Uniform("uStep");
    uAspect_ = final_.Uniform("uAspect");
    uLens_ = final_.Uniform("uLens");
    uGlitch_ = final_.Uniform("uGlitch");
    uSoft_ = final_.Uniform("uSoft");
    uMirror_ = final_.Uniform("uMirror");
    uGrade_ = final_.Uniform("uGrade");
    uFrost_ = final_.Uniform("uFrost");
    gl.UseProgram(final_.id());
    const char* samplers[] = {"uScene", "uMirrorTex", "uSoftTex", "uNoise", "uLut"};
    for (int i = 0; i < 5; ++i) gl.Uniform1i(final_.Uniform(samplers[i]), i);
    for (ShaderProgram* p : {&down_, &blur_}) {
        gl.UseProgram(p->id());
        gl.Uniform1i(p->Uniform("uSrc"), 0);
    }
    gl.UseProgram(0);
    gl.GenVertexArrays(1, &vao_);

    const std::vector<uint8_t> noise = FrostNoise();
    glGenTextures(1, &noise_);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Bound while no grade is drawn, so the pass always reads a complete texture.
    static const LookupTexture kIdentity("identity", nullptr, 2);
    identity_ = GradeTexture(&kIdentity);
    grades_[0] = {};
    nextGrade_ = 0;
    return true;
}

GLuint PostChain::GradeTexture(const LookupTexture* grade) {
    for (const GradeSlot& g : grades_)
        if (g.grade == grade && g.texture) return g.texture;
    GradeSlot& slot = grades_[nextGrade_];
    nextGrade_ = (nextGrade_ + 1) % grades_.size();
    if (!slot.texture) glGenTextures(1, &slot.texture);
    slot.grade = grade;
    slot.size = grade->size();
    gl_->ActiveTexture(GL_TEXTURE4);
    glBindTexture(GL_TEXTURE_3D, slot.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_->TexImage3D(GL_TEXTURE_3D, 0, GL_RGB8, slot.size, slot.size, slot.size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                    grade->table().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    gl_->ActiveTexture(GL_TEXTURE0);
    return slot.texture;
}

bool PostChain::Begin(int width, int height) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    width_ = width, height_ = height;
    const bool ok = scene_->Resize(width, height, GL_RGBA8, true) &&
                    mirror_->Resize(std::max(1, width / 2), std::max(1, height / 2), GL_RGB8, true) &&
                    soft_->Resize(std::max(1, width / 4), std::max(1, height / 4), GL_RGB8, false) &&
                    softScratch_->Resize(soft_->width(), soft_->height(), GL_RGB8, false);
    gl_->BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    if (ok) scene_->Bind();
    return ok;
}

void PostChain::BindMirror() {
    mirror_->Bind();
}

void PostChain::BindScene() {
    scene_->Bind();
}

void PostChain::Soften() {
    gl_->BindVertexArray(vao_);
    gl_->ActiveTexture(GL_TEXTURE0);
    soft_->Bind();
    gl_->UseProgram(down_.id());
    gl_->Uniform2f(uDownStep_, 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
    glBindTexture(GL_TEXTURE_2D, scene_->texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gl_->UseProgram(blur_.id());
    softScratch_->Bind();
    gl_->Uniform2f(uBlurStep_, kSoftSpread / static_cast<float>(soft_->width()), 0);
    glBindTexture(GL_TEXTURE_2D, soft_->texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    soft_->Bind();
    gl_->Uniform2f(uBlurStep_, 0, kSoftSpread / static_cast<float>(soft_->height()));
    glBindTexture(GL_TEXTURE_2D, softScratch_->texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostChain::Finish(const PostProcessing& pp, bool toneDown, double time) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const bool bent = pp.Distortion && !toneDown;
    const float lens = bent ? std::clamp(pp.LensDistortion, 0.0f, 1.0f) : 0.0f;
    const float glitch = bent ? std::clamp(pp.PixelGlitch, 0.0f, 4.0f) / 4 : 0.0f;
    const float bloom = pp.Bloom ? std::clamp(pp.BloomAmount, 0.0f, 15.0f) * kBloomGain : 0.0f;
    const float frost = std::clamp(pp.FrostAmount, 0.0f, 0.48f);
    const float blur = pp.Blur ? 1.0f : 0.0f;
    if (blur > 0 || bloom > 0 || frost > 0) Soften();

    gl_->BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    glViewport(0, 0, width_, height_);
    gl_->UseProgram(final_.id());
    gl_->BindVertexArray(vao_);
    const LookupTexture* grade = pp.grade();
    const GLuint lut = grade ? GradeTexture(grade) : identity_;
    const float lutSize = static_cast<float>(grade ? grade->size() : 2);
    const GLuint textures[] = {scene_->texture(), mirror_->texture(), soft_->texture(), noise_};
    for (GLuint i = 0; i < 4; ++i) {
        gl_->ActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, textures[i]);
    }
    gl_->ActiveTexture(GL_TEXTURE4);
    glBindTexture(GL_TEXTURE_3D, lut);
    gl_->ActiveTexture(GL_TEXTURE0);

    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    const auto t = static_cast<float>(std::fmod(time, 3600.0));
    gl_->Uniform4f(uAspect_, aspect, kNoiseTiles, t, 0);
    gl_->Uniform4f(uLens_, lens * 0.6f, lens * 0.006f, glitch * 0.006f, 0);
    gl_->Uniform4f(uGlitch_, glitch, std::floor(t * kGlitchPerSecond), kGlitchRows, kGlitchColumns);
    gl_->Uniform4f(uSoft_, blur, bloom, std::clamp(pp.Vignette, 0.0f, 1.0f), 0);
    gl_->Uniform4f(uMirror_, std::clamp(pp.FloorReflection, 0.0f, 1.0f), kMirrorRipple, 0, 0);
    gl_->Uniform4f(uGrade_, grade ? 1.0f : 0.0f, (lutSize - 1) / lutSize, 0.5f / lutSize, 0);
    gl_->Uniform4f(uFrost_, frost, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gl_->BindVertexArray(0);
    gl_->UseProgram(0);
}

}  // namespace dl::sdl
