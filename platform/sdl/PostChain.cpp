#include "platform/sdl/PostChain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace dl::sdl {

namespace {

// Where the layer's rim starts (smoothstep's lower edge, over the corner's distance), how far the
// frost's front moves in per unit of frost, how far its ragged edge and smoothing reach ahead of it,
// and its scale from the middle outwards: all as the layer's shader below has them.
constexpr float kRimStart = 0.45f / 0.7071f, kFrostFront = 0.9f, kFrostRagged = 0.04f + 0.125f,
                kFrostEdge = 0.78f;

// Edge blur, bloom, frost and vignette, worked out at a quarter of the size as one layer: the
// picture is to become rgb + picture * (1 - a), which a blend lays over it without reading it.
// Built with BLOOM and FROST each 0 or 1: a software rasteriser runs what is written whether its
// strength is zero or not, and at zero either leaves the layer exactly as it is without it.
const char* kLayer = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSoftTex;  // the picture at this size, blurred here
uniform sampler2D uNoise;
uniform vec4 uAspect;  // width / height, noise tiles, blur step across and down
uniform vec4 uSoft;    // edge blur, bloom gain, vignette
uniform vec4 uFrost;   // reach 0..0.48
void main() {
    vec2 q = abs(vUv - 0.5) * 2.0;
    // The rim: from a little over half way out to the corners, clear of the task and the lanes.
    float rim = smoothstep(0.45, 1.0, length(q) * 0.7071);

    // Nine of the copy's pixels a step apart, weighted 1 2 1 each way: the layer has the copy's
    // size, so each read lands on a pixel's middle.
    vec3 x = vec3(uAspect.z, 0.0, -uAspect.z), y = vec3(uAspect.w, 0.0, -uAspect.w);
    vec3 soft = texture(uSoftTex, vUv).rgb * 0.25;
    soft += (texture(uSoftTex, vUv + x.xy).rgb + texture(uSoftTex, vUv + x.zy).rgb +
             texture(uSoftTex, vUv + y.yx).rgb + texture(uSoftTex, vUv + y.yz).rgb) * 0.125;
    soft += (texture(uSoftTex, vUv + vec2(x.x, y.x)).rgb + texture(uSoftTex, vUv + vec2(x.z, y.x)).rgb +
             texture(uSoftTex, vUv + vec2(x.x, y.z)).rgb + texture(uSoftTex, vUv + vec2(x.z, y.z)).rgb) * 0.0625;
    vec3 keep = vec3(1.0 - uSoft.x * rim);
    vec3 add = soft * (uSoft.x * rim);
    // Bloom as a screen: the blurred picture, its bright parts most, adds light towards white but
    // never past it, so the corridor washes out instead of clipping flat.
    // A haze of light over all of it besides, so the dark washes out too.
#if BLOOM
    float lum = dot(soft, vec3(0.299, 0.587, 0.114));
    vec3 glow = 1.0 - exp(-(soft * (0.5 + 1.5 * smoothstep(0.08, 0.6, lum)) + 0.2) * uSoft.y);
    add = add * (1.0 - glow) + glow;
    keep *= 1.0 - glow;
#endif
#if FROST
    // Frost creeps in from the sides and the corners with a ragged front; the task above the
    // middle stays clear even at its strongest.
    float edge = length(q * vec2(1.0, 0.8)) * 0.78;
    float front = 1.0 - uFrost.x * 0.9;
    vec4 n = texture(uNoise, vUv * vec2(uAspect.x, 1.0) * uAspect.y);
    float frost = smoothstep(front - 0.04, front + 0.04, edge + (n.r - 0.5) * 0.25) * min(uFrost.x * 12.0, 1.0);
    // Clear over the bottom of the picture, where the lanes' near ends are.
    frost *= smoothstep(0.1, 0.3, vUv.y);
    frost *= 0.5 + 0.5 * n.r;
    // Under the ice the scene is seen blurred, whitened along the crystals' veins.
    vec3 ice = mix(soft * 0.5 + vec3(0.5, 0.6, 0.7), vec3(0.88, 0.95, 1.0), n.r * n.r);
    add = add * (1.0 - frost) + ice * frost;
    keep *= 1.0 - frost;
#endif
    float dark = 1.0 - uSoft.z * rim;
    fragColor = vec4(add * dark, 1.0 - dot(keep, vec3(0.299, 0.587, 0.114)) * dark);
}
)";

// A plain read a pixel: the layer over the picture at full size, and the glitch's coarse pixels.
const char* kLay = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSrc;
void main() { fragColor = texture(uSrc, vUv); }
)";

// The glitch's blocks: each a quad that reads the glitch's coarse pixels from elsewhere in its row.
const char* kBlockVertex = R"(#version 330 core
layout(location = 0) in vec4 aBlock;  // position, where it reads from
out vec2 vUv;
void main() {
    vUv = aBlock.zw;
    gl_Position = vec4(aBlock.xy * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The glitch's coarse pixels, one a texel, from the middle of each in the copy of the picture, its
// red from a little aside.
const char* kCell = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSrc;
uniform vec2 uSplit;
void main() { fragColor = vec4(texture(uSrc, vUv + uSplit).r, texture(uSrc, vUv).gb, 1.0); }
)";
// The vignette alone: each corner says how much of the picture stays, which the blend multiplies in.
const char* kShadeVertex = R"(#version 330 core
layout(location = 0) in vec3 aCorner;  // position, what stays
out float vKeep;
void main() {
    vKeep = aCorner.z;
    gl_Position = vec4(aCorner.xy * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kShade = R"(#version 330 core
in float vKeep;
out vec4 fragColor;
void main() { fragColor = vec4(vKeep); }
)";

constexpr int kNoiseSize = 128;
constexpr float kNoiseTiles = 1.6f;  // across the picture's height
// Bloom gain per unit of BloomAmount: the end of the level, at 15, lays the blurred picture nearly
// twice over itself.
constexpr float kBloomGain = 0.12f;
constexpr float kSoftSpread = 2.0f;  // blur reads apart, in the layer's pixels
// The layer is at most a quarter of the picture's size, and its smaller side about this many pixels.
constexpr int kShrink = 4, kSmallSide = 135;
constexpr float kGlitchPerSecond = 12;
constexpr float kGlitchSplit = 0.008f;
// The lens at full strength: the middle a fifth larger, a slow sway of a few pixels.
constexpr float kBulge = 0.6f, kSway = 0.006f;

// Six corners of x, y, u, v for a rectangle from (x0, y0) to (x1, y1), read from as far aside as
// shift; returns where the next one goes.
template <size_t N>
size_t PutRectangle(std::array<float, N>& out, size_t n, float x0, float y0, float x1, float y1,
                    float shift = 0) {
    const float corners[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
    for (const auto& c : corners) out[n++] = c[0], out[n++] = c[1], out[n++] = c[0] + shift, out[n++] = c[1];
    return n;
}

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

// Feathers of ice: a needle with needles branching off it at 60 degrees either side, the next
// generation shorter and fainter, drawn additively into a tile that wraps.
void Feather(std::vector<float>& ice, float x, float y, float angle, float length, float strength, int depth,
             uint32_t& seed) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const int steps = static_cast<int>(length * 2);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / 2;
        const int px = ((static_cast<int>(std::lround(x + dx * t)) % kNoiseSize) + kNoiseSize) % kNoiseSize;
        const int py = ((static_cast<int>(std::lround(y + dy * t)) % kNoiseSize) + kNoiseSize) % kNoiseSize;
        float& v = ice[static_cast<size_t>(py) * kNoiseSize + static_cast<size_t>(px)];
        v = std::min(1.0f, v + strength * (1 - 0.5f * t / length));
    }
    if (depth == 0) return;
    for (float along = 0.2f; along < 0.95f; along += 0.18f) {
        seed = Mix(seed + 1);
        const float side = (seed & 1) ? 1.0f : -1.0f;
        const float bx = x + dx * length * along, by = y + dy * length * along;
        Feather(ice, bx, by, angle + side * 1.047f, length * (1 - along) * 0.55f, strength * 0.7f, depth - 1,
                seed);
    }
}

// Red: ice crystals, feathers over a faint ridged ground; green and blue: the ice's refraction;
// alpha with blue: the floor's ripple.
std::vector<uint8_t> FrostNoise() {
    std::vector<float> ice(static_cast<size_t>(kNoiseSize) * kNoiseSize, 0.0f);
    uint32_t seed = 0x1ce5u;
    for (int i = 0; i < 40; ++i) {
        seed = Mix(seed + static_cast<uint32_t>(i));
        const float x = static_cast<float>(seed % kNoiseSize),
                    y = static_cast<float>((seed >> 8) % kNoiseSize);
        const float angle = static_cast<float>((seed >> 16) & 0xff) / 255.0f * 6.2832f;
        const float length = 14 + static_cast<float>((seed >> 24) % 22);
        Feather(ice, x, y, angle, length, 0.75f, 2, seed);
    }
    std::vector<uint8_t> px(static_cast<size_t>(kNoiseSize) * kNoiseSize * 4);
    for (int y = 0; y < kNoiseSize; ++y)
        for (int x = 0; x < kNoiseSize; ++x) {
            float ridge = 0, amp = 0.55f;
            for (int o = 0, period = 4; o < 4; ++o, period *= 2, amp *= 0.5f)
                ridge += amp *
                         (1 - std::fabs(2 * Lattice(x, y, period, 0x51ed27u + static_cast<uint32_t>(o)) - 1));
            const float crystal = ice[static_cast<size_t>(y) * kNoiseSize + static_cast<size_t>(x)];
            const float v[4] = {std::clamp(0.35f * ridge * ridge + crystal, 0.0f, 1.0f),
                                Lattice(x, y, 16, 0xa341u), Lattice(x, y, 16, 0x9e37u),
                                Lattice(x, y, 32, 0x2545u)};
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
    GLuint vaos[] = {blockVao_, ringVao_, shadeVao_, wholeVao_, bandVao_},
           buffers[] = {blockBuffer_, ringBuffer_, shadeBuffer_, wholeBuffer_, bandBuffer_};
    gl_->DeleteVertexArrays(5, vaos);
    gl_->DeleteBuffers(5, buffers);
}

Status PostChain::Init(GLApi& gl) {
    gl_ = &gl;
    picture_ = std::make_unique<RenderTexture>(gl);
    for (auto& soft : softs_) soft = std::make_unique<RenderTexture>(gl);
    layer_ = std::make_unique<RenderTexture>(gl);
    cells_ = std::make_unique<RenderTexture>(gl);
    Status built = lay_.Build(gl, kBlockVertex, kLay);
    if (built) built = cell_.Build(gl, kBlockVertex, kCell);
    if (built) built = shade_.Build(gl, kShadeVertex, kShade);
    if (!built) return built;
    for (size_t k = 0; k < layers_.size(); ++k) {
        LayerProgram& l = layers_[k];
        const std::string source = std::string("#version 330 core\n#define BLOOM ") + ((k & 1) ? "1" : "0") +
                                   "\n#define FROST " + ((k & 2) ? "1" : "0") + "\n" + kLayer;
        if (auto layer = l.program.Build(gl, kBlockVertex, source.c_str()); !layer) return layer;
        l.aspect = l.program.Uniform("uAspect");
        l.soft = l.program.Uniform("uSoft");
        l.frost = l.program.Uniform("uFrost");
        gl.UseProgram(l.program.id());
        gl.Uniform1i(l.program.Uniform("uSoftTex"), 0);
        gl.Uniform1i(l.program.Uniform("uNoise"), 1);
    }
    uSplit_ = cell_.Uniform("uSplit");
    for (ShaderProgram* p : {&lay_, &cell_}) {
        gl.UseProgram(p->id());
        gl.Uniform1i(p->Uniform("uSrc"), 0);
    }
    gl.UseProgram(0);
    // Corners of four floats, a position and where it reads: the glitch's blocks, the layer's ring
    // and the blend's bands written as they change, the whole target once.
    auto corners = [&gl](GLuint& vao, GLuint& buffer, size_t bytes, const float* data) {
        gl.GenVertexArrays(1, &vao);
        gl.BindVertexArray(vao);
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data,
                      data ? GL_STATIC_DRAW : GL_STREAM_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    };
    corners(blockVao_, blockBuffer_, sizeof blocks_, nullptr);
    corners(ringVao_, ringBuffer_, sizeof ring_, nullptr);
    corners(bandVao_, bandBuffer_, sizeof bands_, nullptr);
    // The whole target as two triangles of one rectangle, which a software rasteriser fills on its
    // fast paths; a pixel of the picture or the layer to each pixel read.
    std::array<float, 6 * 4> whole{};
    PutRectangle(whole, 0, 0, 0, 1, 1);
    corners(wholeVao_, wholeBuffer_, sizeof whole, whole.data());
    gl.GenVertexArrays(1, &shadeVao_);
    gl.BindVertexArray(shadeVao_);
    gl.GenBuffers(1, &shadeBuffer_);
    gl.BindBuffer(GL_ARRAY_BUFFER, shadeBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof shadeCorners_), nullptr, GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    gl.BindVertexArray(0);

    const std::vector<uint8_t> noise = FrostNoise();
    glGenTextures(1, &noise_);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return Status::Ok();
}

GLuint PostChain::GradeTexture(const LookupTexture* grade) {
    for (const GradeSlot& g : grades_)
        if (g.grade == grade && g.texture) return g.texture;
    GradeSlot& slot = grades_[nextGrade_];
    nextGrade_ = (nextGrade_ + 1) % grades_.size();
    if (!slot.texture) glGenTextures(1, &slot.texture);
    slot.grade = grade;
    const int n = grade->size();
    glBindTexture(GL_TEXTURE_3D, slot.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_->TexImage3D(GL_TEXTURE_3D, 0, GL_RGB8, n, n, n, 0, GL_RGB, GL_UNSIGNED_BYTE, grade->table().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_3D, 0);
    return slot.texture;
}

PostChain::Lens PostChain::LensOf(const PostProcessing& pp, bool toneDown) {
    if (!pp.Distortion || toneDown) return {};
    const float k = std::clamp(pp.LensDistortion, 0.0f, 1.0f);
    return {k * kBulge, k * kSway};
}

PostChain::Strengths PostChain::StrengthsOf(const PostProcessing& pp, bool toneDown) {
    Strengths s;
    s.glitch = pp.Distortion && !toneDown ? std::clamp(pp.PixelGlitch, 0.0f, 4.0f) / 4 : 0.0f;
    s.bloom = pp.Bloom ? std::clamp(pp.BloomAmount, 0.0f, 15.0f) * kBloomGain : 0.0f;
    s.frost = std::clamp(pp.FrostAmount, 0.0f, 0.48f);
    s.blur = pp.Blur ? 1.0f : 0.0f;
    s.vignette = std::clamp(pp.Vignette, 0.0f, 1.0f);
    return s;
}

bool PostChain::Begin(int width, int height, const PostProcessing* pp, bool toneDown, bool steady) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    const bool sameSize = width == width_ && height == height_;
    width_ = width, height_ = height;
    // A quarter of the size, or as many pixels as that on a larger picture: the effects are smooth
    // across the layer's pixels and look the same at any size, while a larger layer costs as many
    // times more to make as it has pixels.
    const int shrink = std::max(kShrink, std::min(width, height) / kSmallSide);
    const int smallW = std::max(1, width / shrink), smallH = std::max(1, height / shrink);
    const double pixels = static_cast<double>(width) * height;
    const double scale = pixels > kMostPicturePixels ? std::sqrt(kMostPicturePixels / pixels) : 1.0;
    const int pictureW = std::max(1, static_cast<int>(width * scale)),
              pictureH = std::max(1, static_cast<int>(height * scale));
    // The copies are read at their pixels' middles or as coarse pixels: their nearest pixels are all
    // there is to read, and a software rasteriser blends four for a filtered read whatever they weigh.
    const bool ok = picture_->Resize(pictureW, pictureH, GL_BGRA, true, scale < 1 ? GL_LINEAR : GL_NEAREST) &&
                    softs_[0]->Resize(smallW, smallH, GL_BGRA, false, GL_NEAREST) &&
                    softs_[1]->Resize(smallW, smallH, GL_BGRA, false, GL_NEAREST) &&
                    layer_->Resize(smallW, smallH, GL_BGRA, false) &&
                    cells_->Resize(kCellColumns, kCellRows, GL_BGRA, false, GL_NEAREST);
    const bool previous = softMade_ && sameSize && ok;
    softMade_ = false;
    // This frame's copy goes into the other texture, so the last frame's can still be read.
    fromLast_ = steady && previous;
    made_ ^= 1;
    // The layer is made before the scene whenever it can be, so the rasteriser's threads make it
    // while the scene is still being handed to them, and nothing waits on the picture mid-frame
    // but its one copy. Blur, bloom and frost read the last frame's copy, a frame behind at the
    // rim, where it is blurred, in steady drawing only; the vignette alone needs no layer.
    strengths_ = pp ? StrengthsOf(*pp, toneDown) : Strengths{};
    const Strengths& s = strengths_;
    if (fromLast_ && (s.soft() || s.glitch > 0)) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        // The glitch's pixels first: made last, the software rasteriser kept the glitch's draw
        // waiting for the scene (measured), while the layer, read after, did not wait either way.
        if (s.glitch > 0) MakeCells(s.glitch);
        if (s.soft()) MakeLayer(s);
    }
    if (!ok) {
        gl_->BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
        glViewport(0, 0, width, height);
        return false;
    }
    picture_->Bind();
    return true;
}

void PostChain::Soften() {
    // Drawn rather than blitted: one rectangle reading the picture between its pixels, on the
    // software rasteriser's fast path.
    softs_[made_]->Bind();
    gl_->UseProgram(lay_.id());
    gl_->ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_->texture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_->BindVertexArray(wholeVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    const auto own = static_cast<GLint>(picture_->filter());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, own);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, own);
}

void PostChain::ReadOntoTarget(GLuint texture) {
    gl_->BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    glViewport(0, 0, width_, height_);
    gl_->UseProgram(lay_.id());
    gl_->ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void PostChain::LayPicture() {
    // Read at its pixels' middles, or between them where the picture is smaller than the target.
    ReadOntoTarget(picture_->texture());
    gl_->BindVertexArray(wholeVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void PostChain::Glitch(float amount, float slot) {
    // Drawn anew for each slot of time: which rows jump, how far, and which of their blocks.
    const auto seed = static_cast<uint32_t>(slot);
    auto roll = [&](uint32_t a, uint32_t b) {
        return static_cast<float>(Mix(a * 0x9e3779b9u ^ Mix(b + seed * 0x85ebca6bu)) & 0xffff) / 65535.0f;
    };
    size_t n = 0;
    const float rowH = 1.0f / kBlockRows, colW = 1.0f / kBlockColumns;
    for (uint32_t row = 0; row < kBlockRows; ++row) {
        if (roll(row, 1) >= 0.5f * amount) continue;
        const float y0 = static_cast<float>(row) * rowH, y1 = y0 + rowH;
        const float shift = (roll(row, 2) - 0.5f) * 0.3f * amount;
        for (uint32_t col = 0; col < kBlockColumns; ++col) {
            if (roll(row * kBlockColumns + col, 3) < 0.35f) continue;
            const float x0 = static_cast<float>(col) * colW;
            n = PutRectangle(blocks_, n, x0, y0, x0 + colW, y1, shift);
        }
    }
    if (n == 0) return;
    // The blocks read the coarse pixels as they are: nothing to work out for each of their pixels.
    ReadOntoTarget(cells_->texture());
    gl_->BindVertexArray(blockVao_);
    gl_->BindBuffer(GL_ARRAY_BUFFER, blockBuffer_);
    gl_->BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(float)), blocks_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(n / 4));
}

void PostChain::MakeCells(float amount) {
    // From the quarter-size copy, still finer than the coarse pixels; in steady drawing the last
    // frame's, long finished, so nothing waits on this frame's picture for them.
    cells_->Bind();
    gl_->UseProgram(cell_.id());
    gl_->Uniform2f(uSplit_, amount * kGlitchSplit, 0);
    gl_->ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Soft().texture());
    gl_->BindVertexArray(wholeVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void PostChain::MakeLayer(const Strengths& s) {
    const float blur = s.blur, bloom = s.bloom, frost = s.frost, vignette = s.vignette;
    // Without bloom the layer leaves the middle as it is: the rim starts a little over half way
    // out and the frost's ragged front no nearer than its reach lets it. The layer is then made
    // round that hole, short of it by a few of its pixels for the blend's filtering, and the hole
    // cleared to leave the picture as it is.
    float hole = bloom > 0 ? 0.0f : 1.0f;
    if (blur > 0 || vignette > 0) hole = std::min(hole, kRimStart);
    if (frost > 0) hole = std::min(hole, (1 - kFrostFront * frost - kFrostRagged) / kFrostEdge);
    const float margin = 4.0f / static_cast<float>(std::min(layer_->width(), layer_->height()));
    Ring(hole - 2 * margin);
    gl_->BindVertexArray(ringVao_);
    gl_->BindBuffer(GL_ARRAY_BUFFER, ringBuffer_);
    gl_->BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof ring_), ring_.data());

    // The blend leaves out the largest square inside the ring's octagon, a layer's pixel short of
    // it for the filtering.
    const float square = 0.7071f * (hole - 3 * margin);
    if (square != bandHole_) {
        bandHole_ = square;
        if (square > 0) Bands(square);
    }

    layer_->Bind();
    if (hole > 0) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const LayerProgram& l = layers_[(bloom > 0 ? 1 : 0) + (frost > 0 ? 2 : 0)];
    gl_->UseProgram(l.program.id());
    gl_->ActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, noise_);
    gl_->ActiveTexture(GL_TEXTURE0);
    const RenderTexture& soft = Soft();
    glBindTexture(GL_TEXTURE_2D, soft.texture());
    gl_->Uniform4f(l.aspect, static_cast<float>(width_) / static_cast<float>(height_), kNoiseTiles,
                   kSoftSpread / static_cast<float>(soft.width()),
                   kSoftSpread / static_cast<float>(soft.height()));
    gl_->Uniform4f(l.soft, blur, bloom, vignette, 0);
    gl_->Uniform4f(l.frost, frost, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, kRingCorners);
}

void PostChain::Blend(float frost) {
    ReadOntoTarget(layer_->texture());
    // Blur, bloom and vignette leave the layer smooth across its pixels, so the nearest of them
    // will do, at under half the cost of blending four; the frost's veins are finer and need them.
    const GLint filter = frost > 0 ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Rectangles, filled on the fast path: a ring of triangles round the hole would take the slow
    // one.
    if (bandHole_ > 0) {
        gl_->BindVertexArray(bandVao_);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(bands_.size() / 4));
    } else {
        gl_->BindVertexArray(wholeVao_);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glDisable(GL_BLEND);
}

void PostChain::Shade(float vignette) {
    gl_->BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    glViewport(0, 0, width_, height_);
    gl_->BindVertexArray(shadeVao_);
    if (vignette != shadeFor_) {
        // The layer's rim, a function of the distance out to the corners, at the rings; in between
        // the rasteriser's interpolation stays within a few thousandths of it. The outermost ring
        // reaches past the corners, where the rim is whole.
        shadeFor_ = vignette;
        constexpr float kFrom = kRimStart * 0.7071f, kTo = 1.02f;
        size_t n = 0;
        auto corner = [&](int step, int ring) {
            const float r = kFrom + (kTo - kFrom) * static_cast<float>(ring) / kShadeRings;
            const float a = 2 * Mathf::PI * static_cast<float>(step) / kShadeSteps;
            const float t = std::clamp((r - kFrom) / (1 - kFrom), 0.0f, 1.0f);
            shadeCorners_[n++] = 0.5f + 0.7071f * r * std::cos(a);
            shadeCorners_[n++] = 0.5f + 0.7071f * r * std::sin(a);
            shadeCorners_[n++] = 1 - vignette * t * t * (3 - 2 * t);
        };
        for (int ring = 0; ring < kShadeRings; ++ring)
            for (int step = 0; step < kShadeSteps; ++step) {
                corner(step, ring), corner(step, ring + 1), corner(step + 1, ring + 1);
                corner(step, ring), corner(step + 1, ring + 1), corner(step + 1, ring);
            }
        gl_->BindBuffer(GL_ARRAY_BUFFER, shadeBuffer_);
        gl_->BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof shadeCorners_),
                           shadeCorners_.data());
    }
    gl_->UseProgram(shade_.id());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glDrawArrays(GL_TRIANGLES, 0, kShadeCorners);
    glDisable(GL_BLEND);
}

const RenderTexture& PostChain::Soft() const {
    return *softs_[fromLast_ ? made_ ^ 1 : made_];
}

void PostChain::Bands(float square) {
    const float lo = 0.5f - 0.5f * square, hi = 0.5f + 0.5f * square;
    const float boxes[4][4] = {{0, 0, 1, lo}, {0, hi, 1, 1}, {0, lo, lo, hi}, {hi, lo, 1, hi}};
    size_t n = 0;
    for (const auto& b : boxes) n = PutRectangle(bands_, n, b[0], b[1], b[2], b[3]);
    gl_->BindBuffer(GL_ARRAY_BUFFER, bandBuffer_);
    gl_->BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof bands_), bands_.data());
}

void PostChain::Ring(float hole) {
    // Around the middle in steps that meet the picture's corners, from the hole's edge out to the
    // picture's; all in the picture's own coordinates, where the hole is round. Without a hole the
    // inner corners meet in the middle and the ring covers the whole picture.
    hole = std::max(hole, 0.0f);
    constexpr int kSteps = kRingCorners / 6;
    auto inner = [&](int i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / kSteps;
        return std::array<float, 2>{hole * std::cos(a), hole * std::sin(a)};
    };
    auto outer = [](int i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / kSteps, c = std::cos(a), s = std::sin(a);
        const float k = 1 / std::max(std::fabs(c), std::fabs(s));
        return std::array<float, 2>{c * k, s * k};
    };
    size_t n = 0;
    for (int i = 0; i < kSteps; ++i)
        for (const auto& c : {inner(i), outer(i), outer(i + 1), inner(i), outer(i + 1), inner(i + 1)}) {
            const float u = 0.5f + 0.5f * c[0], v = 0.5f + 0.5f * c[1];
            ring_[n++] = u, ring_[n++] = v, ring_[n++] = u, ring_[n++] = v;
        }
}

void PostChain::Finish(double time) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    const auto t = static_cast<float>(std::fmod(time, 3600.0));
    const Strengths& s = strengths_;
    // The copy is taken before the glitch and the layer, so neither feeds into the next frame.
    if (s.soft() || s.glitch > 0) {
        Soften();
        softMade_ = true;
    }
    LayPicture();
    if (s.glitch > 0) {
        if (!fromLast_) MakeCells(s.glitch);
        Glitch(s.glitch, std::floor(t * kGlitchPerSecond));
    }
    if (s.soft()) {
        if (!fromLast_) MakeLayer(s);
        Blend(s.frost);
    } else if (s.vignette > 0) {
        Shade(s.vignette);
    }
    gl_->BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    glViewport(0, 0, width_, height_);
    gl_->BindVertexArray(0);
    gl_->UseProgram(0);
}

}  // namespace dl::sdl
