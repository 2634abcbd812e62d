/*
 * Draws a world's collected meshes, skins and texts, seen by its main camera, into the framebuffer
 * bound at the time. Init builds two programs and a set of buffers for each mesh slot. Draw then
 * clears, sets up the view, culls the meshes into instance lists by slot, picks the lamps, and
 * draws opaque things, skins, see-through things and texts in that order. It leaves pass_,
 * viewProj_, fog_ and cur_ behind for DrawBatches and DrawTexts, which therefore work only from
 * inside it. The floor's mirror image is a Draw of its own, with the scene flipped in the view
 * matrix.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/PrefKeys.h"
#include "engine/Quality.h"
#include "platform/sdl/ShapeMesh.h"

namespace dl::sdl {

namespace {

// One light's share at a point of normal n, both stages: it falls off to nothing at its range, and
// a cone's rises from its edge.
const char* kLightOf = R"(#version 330 core
uniform vec4 uLightPos[8];    // position, range
uniform vec4 uLightColor[8];  // colour times intensity
uniform vec4 uLightDir[8];    // the cone: clamp(w - dot(toLight, xyz), 0, 1); (0, 0, 0, 1) all round
vec3 LightOf(int i, vec3 at, vec3 n) {
    vec3 l = uLightPos[i].xyz - at;
    float d = length(l);
    vec3 dir = l / max(d, 0.0001);
    float a = clamp(1.0 - d / max(uLightPos[i].w, 0.001), 0.0, 1.0);
    float cone = clamp(uLightDir[i].w - dot(dir, uLightDir[i].xyz), 0.0, 1.0);
    return uLightColor[i].rgb * (a * a * cone) * max(dot(n, dir), 0.0);
}
)";

// Lit at the vertices, graded there, where the colour is made; the nearest lights are worked out
// again at each pixel and shape the vertex's colour by how much brighter or darker the pixel is
// than its vertices, so a lamp throws a pool on the floor and the torch a cone. A software
// rasteriser is bound by filling pixels: the pixel stage reads no texture and branches on nothing.
const char* kVertex = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iRow0;
layout(location = 3) in vec4 iRow1;
layout(location = 4) in vec4 iRow2;
layout(location = 5) in vec4 iColor;
layout(location = 6) in vec4 iEmission;
uniform mat4 uViewProj;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform int uPixelLights;
uniform vec4 uFog;            // start, end, fog on, far clip
uniform vec3 uFogColor;
uniform vec3 uBack;
uniform vec3 uCam;
uniform int uTwoSided;
uniform vec4 uFloor;  // plane height, mirrored, reflectivity
uniform sampler3D uLut;
uniform vec4 uGrade;  // on, scale, offset
uniform vec4 uLens;   // bulge, sway, time, aspect
out vec4 vColor;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vShape;  // albedo, and how much of the pixel's own light comes through the fog
out vec3 vLit;    // the colour at the vertex before fog and grade, which the pixel's light divides
out vec3 vNear;   // the part of the vertex's light that the pixel works out again
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    // Rotation times scale: dividing by the squared scale gives the inverse transpose.
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x), c1 = vec3(iRow0.y, iRow1.y, iRow2.y), c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vec3 s2 = max(vec3(dot(c0, c0), dot(c1, c1), dot(c2, c2)), vec3(1e-8));
    vec3 m = aNormal / s2;
    vec3 n = normalize(c0 * m.x + c1 * m.y + c2 * m.z);
    vec3 toCam = uCam - world;
    if (uTwoSided != 0 && dot(n, toCam) < 0.0) n = -n;
    // Ambient light comes a little more from above, so shapes keep their form without lamps.
    vec3 light = uAmbient * (0.7 + 0.3 * n.y);
    vec3 near = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 one = LightOf(i, world, n);
        light += one;
        near += one * float(i < uPixelLights);
    }
    vNear = near;
    vec3 c = iColor.rgb * light + iEmission.rgb;
    vLit = c;
    float dist = length(toCam);
    float seen = uFog.z > 0.5 ? clamp((uFog.y - dist) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) : 1.0;
    c = mix(uFogColor, c, seen);
    float kept = clamp((uFog.w - dist) / (0.2 * uFog.w), 0.0, 1.0);
    c = mix(uBack, c, kept);
    if (uGrade.x > 0.5) c = textureLod(uLut, clamp(c, 0.0, 1.0) * uGrade.y + uGrade.z, 0.0).rgb;
    // Over a mirror image, the floor's upward faces let some of it through.
    float floorFace = step(0.9, n.y) * step(abs(world.y - uFloor.x), 0.02);
    vColor = vec4(c, mix(iColor.a, 1.0 - uFloor.z, floorFace));
    vWorld = world;
    vNormal = n;
    vShape = vec4(iColor.rgb, seen * kept);
    gl_ClipDistance[0] = uFloor.y > 0.5 ? world.y - uFloor.x : 1.0;
    vec4 pos = uViewProj * vec4(world, 1.0);
    // Lens: the middle of the picture bulges, the corners stay put, the whole sways. Points far
    // outside the picture keep their place, so triangles across its edge stay whole.
    if (pos.w > 0.01 && (uLens.x > 0.0 || uLens.y > 0.0)) {
        vec2 d = pos.xy / pos.w * 0.5;
        vec2 da = d * vec2(uLens.w, 1.0);
        float corner = 0.25 * (uLens.w * uLens.w + 1.0);
        float keep = smoothstep(0.6, 1.0, max(abs(d.x), abs(d.y)));
        vec2 bent = d * (1.0 + uLens.x * corner) / (1.0 + uLens.x * dot(da, da));
        bent += uLens.y * vec2(sin(d.y * 13.0 + uLens.z * 2.1), cos(d.x * 11.0 + uLens.z * 1.7));
        pos.xy = mix(bent, d, keep) * 2.0 * pos.w;
    }
    gl_Position = pos;
}
)";

// It carries its own version line, since it uses no LightOf; the vertex stage's other outputs go
// unread.
const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The pixel's light from the nearest lights against the vertices' (interpolated): the vertices
// saw the same lights, so where a pixel sits in a pool the ratio lifts it, between pools it sinks.
const char* kFragment = R"(
in vec4 vColor;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vShape;
in vec3 vLit;
in vec3 vNear;
uniform int uPixelLights;
uniform sampler2D uSurface;
uniform float uSurfaced;  // the corridor's long pieces: walls, floor, ceiling, door leaves, frames
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    // The surface, read in world space on the plane the face lies in, at two scales turned
    // against each other so no repeat lines up along a tile.
    vec3 an = abs(n);
    // The two walls are read apart, so one is not the other's mirror.
    vec2 uv = an.y > 0.7 ? vWorld.xz : (an.x > an.z ? vWorld.zy + vec2(vWorld.x * 1.7, 0.0) : vWorld.xy);
    vec4 a = texture(uSurface, uv * 0.23);
    vec4 b = texture(uSurface, mat2(0.8, -0.6, 0.6, 0.8) * uv * 0.071 + 0.37);
    // Blotches only where two reads of unrelated periods agree: rarer, and never in step.
    b.g = max(b.g, texture(uSurface, mat2(0.6, 0.8, -0.8, 0.6) * uv * 0.047 + 0.71).g);
    float floorFace = step(0.7, n.y) * step(vWorld.y, 0.2);
    float wall = step(an.y, 0.3) * step(an.z, 0.7);
    float door = step(0.7, an.z);
    // Concrete's grain everywhere; tiles with dark grout on the floor; water run down the walls and
    // grime along their feet; rust blooming on the doors and frames; now and then old blood low on a wall.
    vec3 m = vec3(0.74 + 0.5 * (a.r * 0.6 + b.r * 0.4));
    vec2 g = abs(fract(vWorld.xz / 0.8) - 0.5);
    m *= 1.0 - 0.5 * floorFace * smoothstep(0.45, 0.49, max(g.x, g.y));
    m *= 1.0 - wall * (0.4 * a.b * smoothstep(0.3, 3.0, vWorld.y) + 0.35 * (1.0 - smoothstep(0.0, 0.8, vWorld.y)));
    m *= 1.0 - 0.3 * (1.0 - smoothstep(0.15, 0.5, b.g));
    m = mix(m, m * vec3(1.35, 0.7, 0.4), door * (1.0 - smoothstep(0.25, 0.45, b.g)));
    m = mix(m, m * vec3(0.55, 0.12, 0.1), wall * (1.0 - smoothstep(0.06, 0.12, b.g)) * step(vWorld.y, 1.5));
    m = mix(vec3(1.0), m, uSurfaced);
    n = normalize(n + uSurfaced * 0.5 * (vec3(a.a, b.a, a.a) - 0.5) * (1.0 - an));
    vec3 near = vec3(0.0);
    for (int i = 0; i < uPixelLights; ++i) near += LightOf(i, vWorld, n);
    // The vertices' share of the same lights swapped for the pixel's.
    vec3 lit = max(vLit + vShape.rgb * (near - vNear), 0.0);
    vec3 ratio = clamp((lit + 0.01) / (vLit + 0.01), 0.0, 4.0);
    fragColor = vec4(vColor.rgb * mix(vec3(1.0), ratio, vShape.a) * mix(vec3(1.0), m, vShape.a), vColor.a);
}
)";

// The grade's texture unit, apart from the one the texts use.
constexpr GLint kLutUnit = 4;
// The shaped program has a 3D sampler and a 2D one. GL refuses to draw when samplers of different
// types share a unit, so this must differ from kLutUnit.
constexpr GLint kSurfaceUnit = 5;

// Once (a, b, c) has length 1, a*x + b*y + c*z + d is the point's signed distance from the plane,
// in world units.
struct Plane {
    float a, b, c, d;
};

// A developer's override of the level, DREADLANES_PIXEL_LIGHTS=N (0 to 8), over the player's
// choice too; -1 when unset.
int PixelLightsOverride() {
    // Read once, at the first call; a change of the environment while running has no effect. One
    // leading digit is looked at, and an empty or other value counts as unset.
    static const int want = [] {
        const char* w = std::getenv("DREADLANES_PIXEL_LIGHTS");
        return w && *w >= '0' && *w <= '8' ? *w - '0' : -1;
    }();
    return want;
}

// Auto gives a software rasteriser the vertex level (it fills every pixel on the CPU) and any
// other renderer the full one.
size_t PixelLightsFor(Quality q, bool software, size_t full) {
    if (const int want = PixelLightsOverride(); want >= 0) return static_cast<size_t>(want);
    if (q == Quality::Auto) q = software ? Quality::Low : Quality::High;
    // Auto has been settled above, so whatever is not High here lights at the vertices alone.
    return q == Quality::High ? full : 0;
}

}  // namespace

// Needs the GL context still current. After an Init that stopped half way the names not made are
// 0, which GL passes over when deleting buffers.
SceneRenderer::~SceneRenderer() {
    if (!gl_) return;
    for (auto& s : shapes_) {
        if (s.vao) gl_->DeleteVertexArrays(1, &s.vao);
        GLuint bufs[3] = {s.vbo, s.ibo, s.instances};
        gl_->DeleteBuffers(3, bufs);
    }
}

// Keeps pointers to the atlas, the batch and gl, so they must outlive this renderer. The batch has
// to be a textured one, since texts are drawn through it. On a failed build it returns at once,
// with the slots' buffers not yet made.
Status SceneRenderer::Init(GLApi& gl, GlyphAtlas& atlas, QuadBatch& batch) {
    gl_ = &gl;
    atlas_ = &atlas;
    batch_ = &batch;
    // The flat pixel stage keeps a software rasteriser on its fast path for plain colours.
    const std::string vertex = std::string(kLightOf) + kVertex;
    // kLightOf begins with the version line, which must open a shader, so it goes before the rest
    // in both stages.
    const std::string fragments[2] = {kFlatFragment, std::string(kLightOf) + kFragment};
    for (size_t k = 0; k < 2; ++k) {
        Program& p = programs_[k];
        if (auto built = p.program.Build(gl, vertex.c_str(), fragments[k].c_str()); !built) return built;
        auto u = [&](const char* name) { return p.program.Uniform(name); };
        p.viewProj = u("uViewProj"), p.ambient = u("uAmbient"), p.lightCount = u("uLightCount");
        p.lightPos = u("uLightPos"), p.lightColor = u("uLightColor"), p.lightDir = u("uLightDir");
        p.pixelLights = u("uPixelLights"), p.fog = u("uFog"), p.fogColor = u("uFogColor"),
        p.back = u("uBack");
        p.cam = u("uCam"), p.twoSided = u("uTwoSided"), p.floor = u("uFloor"), p.grade = u("uGrade");
        p.lens = u("uLens"), p.surfaced = u("uSurfaced");
        // Uniform1i writes to the program in use, so it is bound first. The sampler units are kept
        // by the program, so setting them once is enough.
        gl.UseProgram(p.program.id());
        gl.Uniform1i(u("uLut"), kLutUnit);
        gl.Uniform1i(u("uSurface"), kSurfaceUnit);
    }
    gl.UseProgram(0);
    // A software rasteriser fills every pixel on the CPU: light at the vertices there.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A missing renderer string counts as hardware.
    software_ = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                             std::strstr(renderer, "Software"));
    SetPixelLights(PixelLightsFor(Quality::Auto, software_, kFullPixelLights));
    // The skins read the grade from the same unit, so the one texture Draw binds there serves
    // both.
    if (auto built = skinned_.Init(gl, kLutUnit); !built) return built;

    for (int k = 0; k < kSlots; ++k) {
        // Slots below kShapes hold the fine shapes, those from kCoarse on the same shapes with
        // fewer segments, and the three from kLongBox boxes cut into strips along x, y or z. Light
        // is worked out at the vertices, so a long wall with corners at its ends alone would miss
        // a lamp near its middle; the strips give it vertices along its length.
        ShapeMesh mesh = k < kShapes     ? ShapeMesh::Build(static_cast<Shape>(k), kFineSegments)
                         : k >= kCoarse  ? ShapeMesh::Build(static_cast<Shape>(k - kCoarse), kCoarseSegments)
                         : k == kLongBox ? ShapeMesh::Box(kLongBoxStrips, 1, 1)
                         : k == kLongBox + 1 ? ShapeMesh::Box(1, kLongBoxStrips, 1)
                                             : ShapeMesh::Box(1, 1, kLongBoxStrips);
        ShapeBuffers& s = shapes_[static_cast<size_t>(k)];
        s.indexCount = static_cast<GLsizei>(mesh.indices.size());
        s.opaque.reserve(256);
        s.transparent.reserve(32);
        gl.GenVertexArrays(1, &s.vao);
        gl.BindVertexArray(s.vao);
        gl.GenBuffers(1, &s.vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, s.vbo);
        gl.BufferData(GL_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ShapeMesh::Vertex)),
                      mesh.vertices.data(), GL_STATIC_DRAW);
        const auto vstride = static_cast<GLsizei>(sizeof(ShapeMesh::Vertex));
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vstride, nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vstride, reinterpret_cast<void*>(3 * sizeof(float)));
        gl.GenBuffers(1, &s.ibo);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)), mesh.indices.data(),
                      GL_STATIC_DRAW);
        // Left bound while the attributes below are set, because each pointer records the buffer
        // bound at its call. The vertex array keeps the buffer's name, not its store, so
        // DrawBatches may give it a new store without setting the pointers again.
        gl.GenBuffers(1, &s.instances);
        gl.BindBuffer(GL_ARRAY_BUFFER, s.instances);
        gl.BufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
        const auto istride = static_cast<GLsizei>(sizeof(Instance));
        // Five vec4 at locations 2 to 6: three rows of the matrix, the colour and the emission.
        // Instance must keep that order and hold nothing else, 20 floats or 80 bytes. The divisor
        // of 1 moves on by one entry an instance instead of one a vertex.
        for (GLuint a = 0; a < 5; ++a) {
            gl.EnableVertexAttribArray(2 + a);
            gl.VertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, istride,
                                   reinterpret_cast<void*>(static_cast<size_t>(a) * 4 * sizeof(float)));
            gl.VertexAttribDivisor(2 + a, 1);
        }
        gl.BindVertexArray(0);
    }
    lights_.reserve(64);
    return Status::Ok();
}

// items holds what to draw and pass how: mirrored or not, over an earlier picture or not, graded
// and bent or not. The framebuffer and viewport must be set by the caller, and width and height
// give the aspect. On return depth test, culling and clipping are off and depth writes are on,
// while blending stays on.
void SceneRenderer::Draw(World& world, const FrameCollector& items, int width, int height, const Pass& pass) {
    drawn_ = 0;
    pass_ = pass;
    // The settings page's choice, read as it draws so it applies at once.
    static const std::string kQualityKey = keys::kQuality;
    SetPixelLights(PixelLightsFor(QualityOf(world.prefs().GetInt(kQualityKey)), software_, kFullPixelLights));
    const Camera* cam = world.mainCamera();
    const Color back = Graded(cam ? cam->backgroundColor : Color::black());
    glClearColor(back.r, back.g, back.b, 1);
    // A clear does not touch the depth buffer while depth writes are off.
    glDepthMask(GL_TRUE);
    // A pass that keeps the colour draws over the picture already there, but still needs fresh
    // depth, or what was drawn before would hide it.
    glClear(pass.keepColour ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the picture is left cleared to black.
    if (!cam || width <= 0 || height <= 0) return;

    const Transform& ct = cam->transform();
    const Vector3 eye = ct.position();
    // Keeps the projection from dividing by zero: near and far both given as 0 become 0.01 and
    // 0.11.
    const float nearClip = std::max(cam->nearClip, 0.01f), farClip = std::max(cam->farClip, nearClip + 0.1f);
    viewProj_ = Mat4::Perspective(cam->fieldOfView, static_cast<float>(width) / static_cast<float>(height),
                                  nearClip, farClip) *
                Mat4::View(eye, ct.rotation());
    // The mirror's camera sits as far under the floor as the eye is above it; the mirror goes into
    // the view, so culling and lighting still work on the scene as it stands.
    Vector3 camPos = eye;
    if (pass.mirror) {
        // The flip takes a height y to 2 * floorHeight - y: with the floor at 0.5, a point at 2
        // lands at -1. It stands on the right of the product, so it acts on world positions before
        // the view does. camPos is the eye flipped the same way, so distances for fog come out as
        // the mirrored path is long.
        camPos.y = 2 * pass.floorHeight - eye.y;
        Mat4 flip;
        flip.at(1, 1) = -1;
        flip.at(1, 3) = 2 * pass.floorHeight;
        viewProj_ = viewProj_ * flip;
    }
    const RenderSettings& rs = world.renderSettings();
    const Vector3 camForward = ct.forward();
    // Pixels per world unit at distance 1 along the view.
    const float pixelsPerUnit =
        static_cast<float>(height) / (2 * std::tan(cam->fieldOfView * Mathf::Deg2Rad * 0.5f));
    // Filled by position, so the order must follow FogParams. DrawTexts and the skins take their
    // fog from here, and the uniforms below repeat it.
    fog_ = {rs.fog, rs.fogStart, rs.fogEnd, Graded(rs.fogColor), back, farClip, camPos};

    // Frustum planes (inside where a*x + b*y + c*z + d >= 0), to skip what the camera cannot see.
    Plane planes[6];
    for (int i = 0; i < 3; ++i)
        for (int sgn = 0; sgn < 2; ++sgn) {
            float k = sgn ? -1.0f : 1.0f;
            Plane& p = planes[i * 2 + sgn];
            // A point is in view while -w <= x <= w, and the same for y and z, in clip space. Row
            // 3 plus row i tests the lower side and row 3 minus row i the upper. Taken from the
            // whole matrix, the planes lie in world space, and in the mirror's pass they already
            // include the flip.
            p.a = viewProj_.at(3, 0) + k * viewProj_.at(i, 0);
            p.b = viewProj_.at(3, 1) + k * viewProj_.at(i, 1);
            p.c = viewProj_.at(3, 2) + k * viewProj_.at(i, 2);
            p.d = viewProj_.at(3, 3) + k * viewProj_.at(i, 3);
            float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
            // Scaled to unit length so that the distance can be compared with a radius.
            if (len > 0) p.a /= len, p.b /= len, p.c /= len, p.d /= len;
        }

    for (auto& s : shapes_) {
        s.opaque.clear();
        s.transparent.clear();
    }
    skinned_.Clear();
    for (const auto& item : items.meshes()) {
        const MeshRenderer& r = *item.renderer;
        // A skin that is taken leaves this loop before the culling below. One that is refused goes
        // on and is drawn as its plain shape.
        if (r.skin && skinned_.Add(r.skin, world.time().frameCount)) continue;
        const Mat4& w = item.world;
        Vector3 c0 = w.column(0) * r.size.x, c1 = w.column(1) * r.size.y, c2 = w.column(2) * r.size.z;
        Vector3 centre = w.TransformPoint(r.offset);
        // Half the diagonal of the box, whose edges are the scaled axes: 2 by 1 by 2 gives 0.5 *
        // sqrt(9) = 1.5. The sphere needs no care for how the box is turned.
        float radius = 0.5f * std::sqrt(Vector3::Dot(c0, c0) + Vector3::Dot(c1, c1) + Vector3::Dot(c2, c2));
        bool visible = true;
        // Dropped when the sphere is wholly behind one plane. A sphere near a corner of the view
        // may pass without being seen, which costs a little drawing but loses nothing.
        for (const Plane& p : planes)
            if (p.a * centre.x + p.b * centre.y + p.c * centre.z + p.d < -radius) {
                visible = false;
                break;
            }
        if (!visible || r.color.a <= 0.004f) continue;
        // Each axis adds the height it spans, whichever way it points. A box 1 wide and 2 tall,
        // laid on its side, has its width upright and comes to 0.5.
        const float halfHeight = 0.5f * (std::fabs(c0.y) + std::fabs(c1.y) + std::fabs(c2.y));
        const float top = centre.y + halfHeight;
        // reach is compared with the near side of the sphere: with a reach of 10, a thing 12 ahead
        // of radius 1 is dropped, since its nearest point is 11 away.
        if (pass.mirror) {
            // The floor itself and what lies flat on it show nothing in the mirror.
            if (top < pass.floorHeight + 0.02f ||
                Vector3::Dot(centre - eye, camForward) - radius > pass.reach)
                continue;
        }
        // The emission's fourth place carries the distance, for the drawing order.
        Instance in{{c0.x, c1.x, c2.x, centre.x},
                    {c0.y, c1.y, c2.y, centre.y},
                    {c0.z, c1.z, c2.z, centre.z},
                    {r.color.r, r.color.g, r.color.b, r.color.a},
                    {r.emission.r, r.emission.g, r.emission.b, Vector3::Dot(centre - camPos, camForward)}};
        auto shape = static_cast<size_t>(r.shape);
        // Guards the slot array against a shape value outside the known ones.
        if (shape >= static_cast<size_t>(kShapes)) continue;
        if (r.shape == Shape::Box) {
            const float lx = Vector3::Dot(c0, c0), ly = Vector3::Dot(c1, c1), lz = Vector3::Dot(c2, c2);
            // Lengths are compared squared, which spares the roots. Equal edges go to x first,
            // then y. The choice does more than add vertices: DrawBatches gives the concrete
            // surface to the long slots alone, so kLongBoxEdge also decides which boxes look like
            // the corridor.
            const float longest = std::max({lx, ly, lz});
            if (longest > kLongBoxEdge * kLongBoxEdge)
                shape = kLongBox + (longest == lx ? 0 : longest == ly ? 1 : 2);
        } else if (r.shape != Shape::Quad) {
            // Held at nearClip or more, so a thing beside or behind the eye cannot divide by zero
            // or turn the size negative.
            const float depth = std::max(Vector3::Dot(centre - camPos, camForward), nearClip);
            // The size on screen picks the mesh. In a picture 1080 high with a 90 degree view, one
            // unit at distance 1 covers 540 pixels, so a radius of 0.1 at depth 9 comes to 2 * 0.1
            // * 540 / 9 = 12 pixels. Quads have no segments to save and stay out of this.
            if (2 * radius * pixelsPerUnit / depth < kCoarseBelowPixels) shape = kCoarse + shape;
        }
        // The corridor's long pieces wholly above the eye, its ceiling, are lost in the dark, and
        // their mirror image would fill the whole floor a second time for nothing one can see.
        if (pass.mirror && shape >= static_cast<size_t>(kLongBox) && shape < static_cast<size_t>(kCoarse) &&
            centre.y - halfHeight > eye.y)
            continue;
        // A floor that mirrors is drawn after what stands on it, over its mirror image.
        const bool seeThrough =
            r.color.a < 0.999f || (pass.reflectivity > 0 && top < pass.floorHeight + 0.02f);
        (seeThrough ? shapes_[shape].transparent : shapes_[shape].opaque).push_back(in);
        ++drawn_;
    }

    // The lamps nearest the camera light the scene.
    lights_.clear();
    // Lamps that are out take no place among the few the shader can hold.
    for (const auto& l : items.lights())
        if (l.intensity > 0) lights_.push_back(l);
    auto nearer = [&](const FrameCollector::LightItem& a, const FrameCollector::LightItem& b) {
        return Vector3::Distance(a.position, eye) < Vector3::Distance(b.position, eye);
    };
    // The shader's arrays are written with 8 entries, the same as SceneLighting::kMaxLights; the
    // numbers must change together.
    const size_t lightCount = std::min<size_t>(lights_.size(), kMaxLights);
    // Only the lamps that will be used are put in order. That order matters beyond the choice,
    // because the pixel stage works out the first pixelLights entries again and those have to be
    // the nearest. Distance is taken from the real eye in both passes, so the mirror image is lit
    // by the same lamps as the scene.
    std::partial_sort(lights_.begin(), lights_.begin() + static_cast<ptrdiff_t>(lightCount), lights_.end(),
                      nearer);
    SceneLighting& lit = lighting_;
    // Emptied first, so lamps of an earlier frame do not linger in the unused entries and the
    // cones start at zero.
    lit = SceneLighting{};
    lit.count = static_cast<int>(lightCount);
    lit.pixelLights = static_cast<int>(std::min<size_t>(lightCount, pixelLights_));
    lit.ambient = rs.ambientLight;
    lit.fog = fog_;
    float *lpos = lit.position, *lcol = lit.color, *ldir = lit.cone;
    for (size_t i = 0; i < lightCount; ++i) {
        const Light& l = *lights_[i].light;
        const float intensity = lights_[i].intensity;
        lpos[i * 4] = lights_[i].position.x, lpos[i * 4 + 1] = lights_[i].position.y;
        lpos[i * 4 + 2] = lights_[i].position.z, lpos[i * 4 + 3] = l.range;
        lcol[i * 4] = l.color.r * intensity, lcol[i * 4 + 1] = l.color.g * intensity;
        lcol[i * 4 + 2] = l.color.b * intensity;
        // A cone's light rises from its edge to full over the outer third of its cosine; all round
        // is (0, 0, 0, 1).
        if (l.cone > 0) {
            // The shader's dot is against the way to the light, opposite to the lamp's forward, so
            // its clamp sees k * (cos(angle) - edge). With a cone of 60 degrees edge is 0.5 and k
            // about 5.71: the light is 0 at 60 degrees, reaches 1 where the cosine is 0.675, near
            // 48 degrees, and stays clamped at 1 from there to the axis.
            const float edge = std::cos(l.cone * Mathf::Deg2Rad), k = 1 / (0.35f * (1 - edge));
            const Vector3 f = l.transform().forward() * k;
            ldir[i * 4] = f.x, ldir[i * 4 + 1] = f.y, ldir[i * 4 + 2] = f.z, ldir[i * 4 + 3] = -edge * k;
        } else {
            ldir[i * 4 + 3] = 1;
        }
    }

    // Chosen before the uniforms are set, and kept in cur_, whose locations DrawBatches uses.
    cur_ = &programs_[pixelLights_ > 0 ? 1 : 0];
    const Program& pr = *cur_;
    gl_->UseProgram(pr.program.id());
    gl_->UniformMatrix4fv(pr.viewProj, 1, GL_FALSE, viewProj_.m);
    gl_->Uniform3f(pr.ambient, rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
    gl_->Uniform1i(pr.lightCount, lit.count);
    gl_->Uniform4fv(pr.lightPos, kMaxLights, lpos);
    gl_->Uniform4fv(pr.lightColor, kMaxLights, lcol);
    gl_->Uniform4fv(pr.lightDir, kMaxLights, ldir);
    gl_->Uniform1i(pr.pixelLights, lit.pixelLights);
    gl_->Uniform4f(pr.fog, fog_.start, fog_.end, fog_.fog ? 1.0f : 0.0f, farClip);
    gl_->Uniform3f(pr.fogColor, fog_.color.r, fog_.color.g, fog_.color.b);
    gl_->Uniform3f(pr.back, back.r, back.g, back.b);
    gl_->Uniform3f(pr.cam, camPos.x, camPos.y, camPos.z);
    // Scale and offset put colours 0 and 1 on the centres of the outermost texels, so the blend
    // between texels spans the whole table. For a size of 32, 0 reads at 0.0156 and 1 at 0.9844.
    // The 2 used without a grade merely keeps the division sound, as the grade is then switched
    // off.
    const float lutSize = pass.grade ? static_cast<float>(pass.grade->size()) : 2;
    gl_->Uniform4f(pr.grade, pass.grade && pass.lut ? 1.0f : 0.0f, (lutSize - 1) / lutSize, 0.5f / lutSize,
                   0);
    gl_->Uniform4f(pr.lens, pass.bulge, pass.sway, pass.time,
                   static_cast<float>(width) / static_cast<float>(height));
    if (pixelLights_ > 0) {
        gl_->ActiveTexture(GL_TEXTURE0 + kSurfaceUnit);
        glBindTexture(GL_TEXTURE_2D, surfaces_.Texture(*gl_));
        // Back to unit 0, so that a later bind does not replace the surface.
        gl_->ActiveTexture(GL_TEXTURE0);
    }
    if (pass.grade && pass.lut) {
        gl_->ActiveTexture(GL_TEXTURE0 + kLutUnit);
        glBindTexture(GL_TEXTURE_3D, pass.lut);
        gl_->ActiveTexture(GL_TEXTURE0);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view mirrors the forward axis (see Mat4::View), which turns the winding round; the
    // floor's mirror turns it back.
    glFrontFace(pass.mirror ? GL_CCW : GL_CW);
    // Things under the floor would be flipped to above it and show in the mirror image; the vertex
    // stage's clip distance cuts them off at the plane.
    if (pass.mirror) glEnable(GL_CLIP_DISTANCE0);
    glDisable(GL_BLEND);
    // Opaque things go first, with depth writes on and no blending, so what follows is tested
    // against their finished depth.
    DrawBatches(false);
    // The list is filled by position, so it has to keep the order of the struct that Draw takes.
    // The skins get the same view, lamps, fog, grade and lens as the meshes and share their depth.
    drawn_ += skinned_.Draw(
        {viewProj_,
         rs.ambientLight,
         static_cast<int>(lightCount),
         lpos,
         lcol,
         fog_,
         camForward,
         pixelsPerUnit,
         nearClip,
         pass.mirror,
         {pass.floorHeight, pass.mirror ? 1.0f : 0.0f, pass.reflectivity, 0},
         {pass.grade && pass.lut ? 1.0f : 0.0f, (lutSize - 1) / lutSize, 0.5f / lutSize, 0},
         {pass.bulge, pass.sway, pass.time, static_cast<float>(width) / static_cast<float>(height)},
         world.time().time});
    // The skins have a program of their own, and the locations in cur_ are good for the mesh
    // program alone, so it is bound again before the second DrawBatches.
    gl_->UseProgram(cur_->program.id());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through things are still hidden by opaque ones, but leave no depth, so one does not cut
    // away another drawn after it.
    glDepthMask(GL_FALSE);
    DrawBatches(true);
    // Texts go last and blend over the see-through things, including a mirroring floor. They rely
    // on the blending and depth state set above.
    if (!pass.mirror) DrawTexts(items);
    glDisable(GL_CLIP_DISTANCE0);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Draws one kind of list, opaque or see-through, with an instanced call for each slot that has
// entries. The lists are sorted in place, by the distance Draw stored in the emission's fourth
// place; this order holds inside a slot, and kOrder decides between slots. The caller must have
// cur_'s program in use.
void SceneRenderer::DrawBatches(bool transparent) {
    // Near things first, and the corridor's long pieces last, so hidden pixels fail the depth
    // test before they are filled; see-through things the other way round, so they blend in order.
    static const std::array<size_t, kSlots> kOrder = [] {
        // Worked out once. The three loops take the round and flat shapes, then the boxes, then
        // the long boxes, and between them name each slot exactly once, which the array's size
        // depends on.
        std::array<size_t, kSlots> order{};
        size_t n = 0;
        auto boxy = [](int k) {
            return k == static_cast<int>(Shape::Box) || k == kCoarse + static_cast<int>(Shape::Box);
        };
        for (int k = 0; k < kSlots; ++k)
            if (!boxy(k) && (k < kLongBox || k >= kCoarse)) order[n++] = static_cast<size_t>(k);
        for (int k = 0; k < kSlots; ++k)
            if (boxy(k)) order[n++] = static_cast<size_t>(k);
        for (int k = kLongBox; k < kCoarse; ++k) order[n++] = static_cast<size_t>(k);
        return order;
    }();
    for (size_t k : kOrder) {
        ShapeBuffers& s = shapes_[k];
        std::vector<Instance>& list = transparent ? s.transparent : s.opaque;
        if (list.empty()) continue;
        if (transparent)
            std::sort(list.begin(), list.end(),
                      [](const Instance& a, const Instance& b) { return a.emission[3] > b.emission[3]; });
        else
            std::sort(list.begin(), list.end(),
                      [](const Instance& a, const Instance& b) { return a.emission[3] < b.emission[3]; });
        // Quads are seen from both sides.
        const bool twoSided = k == static_cast<size_t>(Shape::Quad);
        // The shader is told as well, so it can turn the normal towards the eye; otherwise a quad
        // seen from behind would be lit as if from its front.
        if (twoSided) glDisable(GL_CULL_FACE);
        gl_->Uniform1i(cur_->twoSided, twoSided ? 1 : 0);
        gl_->Uniform1f(cur_->surfaced,
                       k >= static_cast<size_t>(kLongBox) && k < static_cast<size_t>(kCoarse) ? 1.0f : 0.0f);
        gl_->Uniform4f(cur_->floor, pass_.floorHeight, pass_.mirror ? 1.0f : 0.0f, pass_.reflectivity, 0);
        gl_->BindVertexArray(s.vao);
        gl_->BindBuffer(GL_ARRAY_BUFFER, s.instances);
        const auto bytes = static_cast<GLsizeiptr>(list.size() * sizeof(Instance));
        // Both kinds of list go through the same buffer within a frame. A new store each time
        // leaves the earlier draw its own data, with no wait for it to finish.
        gl_->BufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        gl_->BufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.data());
        // Indices are 16-bit, as ShapeMesh makes them, so a mesh may have at most 65536 vertices.
        gl_->DrawElementsInstanced(GL_TRIANGLES, s.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                   static_cast<GLsizei>(list.size()));
        if (twoSided) glEnable(GL_CULL_FACE);
    }
    gl_->BindVertexArray(0);
}

// Fills and draws the shared batch twice, dropping whatever it held. The round for backed texts
// makes two trips over the items, plates and then glyphs; the other round makes one, for glyphs.
void SceneRenderer::DrawTexts(const FrameCollector& items) {
    const float em = atlas_->ascent();
    // Backed texts first, plates and glyphs, clear of the fog; then the rest as the fog leaves them.
    for (int backed = 1; backed >= 0; --backed) {
        batch_->Clear();
        // Plates under every glyph of the pass, so a neighbour's plate never covers a glyph.
        for (int layer = backed; layer >= 0; --layer)
            for (const auto& item : items.texts()) {
                const TextMesh& t = *item.text;
                if (t.text.empty() || t.faceColor.a == 0 || t.backed != (backed == 1)) continue;
                AddText(item, em, layer == 1);
            }
        // Laying out a text may bring new glyphs into the atlas, so the upload waits until the
        // round's last AddText and comes before the draw that reads them.
        atlas_->Upload();
        // Texts can be seen from behind too, and the batch's winding need not match the meshes'.
        glDisable(GL_CULL_FACE);
        batch_->Draw(viewProj_, atlas_->texture(), backed ? nullptr : &fog_);
    }
}

// Adds either the plate or the glyphs of one text to the batch. Layout is in the atlas's own units
// with y upwards, and corner turns it into world space.
void SceneRenderer::AddText(const FrameCollector::TextItem& item, float em, bool plate) {
    const TextMesh& t = *item.text;
    const GlyphAtlas::Layout& lay = atlas_->LayoutOf(t.text);
    // Font size 1 makes glyphs about one unit tall; the text is centred on its object.
    const float s = t.fontSize / em;
    const Color face = Graded(t.faceColor.toFloat());
    const float lines = static_cast<float>(lay.lines.size());
    // Puts the middle of the block of lines at 0. With ascent 40, descent -10, line skip 50 and
    // two lines the first baseline is (50 - 30) / 2 = 10, so the text runs from 50 down to -50.
    float baseline = ((lines - 1) * atlas_->lineSkip() - (atlas_->ascent() + atlas_->descent())) * 0.5f;
    auto corner = [&](float x, float y, float u, float v, Color c) {
        // s brings the layout to world size: with an ascent of 40, font size 2 gives 0.05, and 40
        // units become 2.
        Vector3 p = item.world.TransformPoint({x * s, y * s, 0});
        return QuadBatch::Vertex{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
    };
    if (plate) {
        const Color dark = Graded(TextMesh::kDarkPlate), light = Graded(TextMesh::kLightPlate);
        // The plate is chosen from graded colours, the ones that reach the picture.
        const Color c = TextMesh::LightPlateUnder(face, dark, light) ? light : dark;
        float wide = 0;
        for (const auto& line : lay.lines) wide = std::max(wide, line.width);
        const float pad = 0.22f * em;
        const float x0 = -wide * 0.5f - pad, x1 = wide * 0.5f + pad;
        const float y1 = baseline + atlas_->ascent() + pad;
        const float y0 = baseline - (lines - 1) * atlas_->lineSkip() + atlas_->descent() - pad;
        // The batch's shader multiplies alpha by the atlas, so the plate reads one white texel at
        // all four corners. That lets plates and glyphs share a draw.
        const float u = atlas_->whiteU(), v = atlas_->whiteV();
        batch_->Add(corner(x0, y0, u, v, c), corner(x1, y0, u, v, c), corner(x1, y1, u, v, c),
                    corner(x0, y1, u, v, c));
        return;
    }
    for (const auto& line : lay.lines) {
        const float dx = -line.width * 0.5f;
        for (uint32_t q = line.first; q < line.first + line.count; ++q) {
            const GlyphAtlas::Quad& g = lay.quads[q];
            batch_->Add(corner(g.x0 + dx, g.y0 + baseline, g.u0, g.v0, face),
                        corner(g.x1 + dx, g.y0 + baseline, g.u1, g.v0, face),
                        corner(g.x1 + dx, g.y1 + baseline, g.u1, g.v1, face),
                        corner(g.x0 + dx, g.y1 + baseline, g.u0, g.v1, face));
        }
        baseline -= atlas_->lineSkip();
    }
}

}  // namespace dl::sdl
