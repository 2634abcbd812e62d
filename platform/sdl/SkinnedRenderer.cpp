/*
 * Draws skinned bodies in the 3D pass, from background mesh building to the draw call. StartMaking
 * turns each listed source into a task whose future waits in made_; CollectMade takes finished
 * surfaces out of the futures, and MeshOf uploads them once as a list of levels, finest first. Add
 * decides per body whether it is due and has levels, and Draw goes over the bodies it accepted.
 * The worker thread only builds surfaces, while made_ and every GL call stay with the caller's
 * thread. Init has to succeed before anything else is called.
 */
#include "platform/sdl/SkinnedRenderer.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"

namespace dl::sdl {
namespace {

// Skinned, then lit at the vertices as the shapes are: a software rasteriser pays for pixels.
const char* kVertex = R"(#version 330 core
// Place, normal, four bones and their weights, colour with gloss in alpha, glow.
layout(location = 0) in vec3 aPos; layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aBone; layout(location = 3) in vec4 aWeight;
layout(location = 4) in vec4 aColor; layout(location = 5) in float aGlow;
uniform mat4 uViewProj, uModel;
uniform vec4 uBones[96], uShown[8];  // three rows a bone; each bone's alpha
uniform vec3 uAmbient, uFogColor, uBack, uCam;
uniform int uLightCount;
uniform vec4 uLightPos[8], uLightColor[8];  // position and range; colour times intensity
uniform vec4 uFog, uFloor, uGrade, uLens;   // as the shapes' program has them
uniform sampler3D uLut;
out vec4 vColor;
float shown(int b) { return uShown[b / 4][b % 4]; }
// As the scene's shapes are: fogged, faded into the background at the far end, graded.
vec3 Distant(vec3 c, float dist) {
    float fog = clamp((uFog.y - dist) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    float far = clamp((uFog.w - dist) / (0.2 * uFog.w), 0.0, 1.0);
    c = mix(uBack, mix(c, mix(uFogColor, c, fog), step(0.5, uFog.z)), far);
    return uGrade.x > 0.5 ? textureLod(uLut, clamp(c, 0.0, 1.0) * uGrade.y + uGrade.z, 0.0).rgb : c;
}
// The scene's lens: the middle bulges, the corners stay put, the whole sways.
vec4 Lens(vec4 p) {
    if (p.w <= 0.01 || (uLens.x <= 0.0 && uLens.y <= 0.0)) return p;
    vec2 q = p.xy / p.w * 0.5, qa = q * vec2(uLens.w, 1.0);
    vec2 bulged = q * (1.0 + 0.25 * uLens.x * (uLens.w * uLens.w + 1.0)) / (1.0 + uLens.x * dot(qa, qa));
    bulged += uLens.y * vec2(sin(q.y * 13.0 + uLens.z * 2.1), cos(q.x * 11.0 + uLens.z * 1.7));
    p.xy = mix(bulged, q, smoothstep(0.6, 1.0, max(abs(q.x), abs(q.y)))) * 2.0 * p.w;
    return p;
}
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 local = vec3(0.0), normal = vec3(0.0);
    float alpha = 0.0;
    for (int i = 0; i < 4; ++i) {
        int b = int(aBone[i] + 0.5);
        float w = aWeight[i];
        vec4 r0 = uBones[b * 3], r1 = uBones[b * 3 + 1], r2 = uBones[b * 3 + 2];
        local += w * vec3(dot(r0, p), dot(r1, p), dot(r2, p));
        normal += w * vec3(dot(r0.xyz, aNormal), dot(r1.xyz, aNormal), dot(r2.xyz, aNormal));
        alpha += w * shown(b);
    }
    vec3 world = (uModel * vec4(local, 1.0)).xyz;
    vec3 n = normalize(mat3(uModel) * normal);
    vec3 toCam = uCam - world;
    float dist = length(toCam);
    vec3 v = toCam / max(dist, 0.0001);
    // The edge turned away from the eye picks up what light there is, so the outline reads
    // against the dark corridor; wet skin, bone and eyes catch the lamps.
    float rim = 1.0 - max(dot(n, v), 0.0);
    rim = rim * rim * rim;
    vec3 light = uAmbient * (0.7 + 0.3 * n.y);
    vec3 rimLight = rim * (0.35 * uAmbient + 0.08 * vec3(0.55, 0.6, 0.75));
    vec3 shine = vec3(0.0);
    float gloss = aColor.a, sharp = 8.0 + 56.0 * gloss;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l = uLightPos[i].xyz - world;
        float d = length(l);
        vec3 ld = l / max(d, 0.0001);
        float a = clamp(1.0 - d / max(uLightPos[i].w, 0.001), 0.0, 1.0);
        vec3 c = uLightColor[i].rgb * (a * a);
        light += c * max(dot(n, ld), 0.0);
        rimLight += 0.35 * rim * c;
        shine += c * (gloss * pow(max(dot(n, normalize(ld + v)), 0.0), sharp));
    }
    vec3 col = aColor.rgb * (light + rimLight) + shine + aColor.rgb * aGlow * 1.6;
    vColor = vec4(Distant(col, dist), alpha);
    gl_ClipDistance[0] = uFloor.y > 0.5 ? world.y - uFloor.x : 1.0;
    vec4 pos = Lens(uViewProj * vec4(world, 1.0));
    gl_Position = pos;
}
)";

// A region faded out is not drawn at all, rather than drawn clear over what is behind it.
const char* kFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    if (vColor.a < 0.02) discard;
    fragColor = vColor;
}
)";

// Walks from the transform up to its root, putting each parent's matrix on the left, so a point is
// moved by the child first and by the outermost parent last.
Mat4 WorldOf(const Transform& t) {
    Mat4 m = Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = Mat4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

}  // namespace

// The threads are joined before anything is released: destroying a std::thread that is still
// joinable ends the program, and once they have ended the tasks no longer use their sources.
// Without Init there is no GL object to delete. The context must still be current here.
SkinnedRenderer::~SkinnedRenderer() {
    for (std::thread& t : makers_) t.join();
    if (!gl_) return;
    if (primer_.vao) gl_->DeleteVertexArrays(1, &primer_.vao);
    // Deleting buffer name 0 is ignored by GL, so an unfilled primer needs no test here.
    GLuint primer[2] = {primer_.vbo, primer_.ibo};
    gl_->DeleteBuffers(2, primer);
    for (Made& m : made_) {
        if (m.making.valid()) m.making.wait();
        for (Level& l : m.levels) {
            gl_->DeleteVertexArrays(1, &l.vao);
            GLuint bufs[2] = {l.vbo, l.ibo};
            gl_->DeleteBuffers(2, bufs);
        }
    }
}

// Builds the program, looks up its uniforms and uploads the primer triangle. A failed build is
// returned at once, with the uniform locations still -1 and no primer made.
Status SkinnedRenderer::Init(GLApi& gl, GLint lutUnit) {
    gl_ = &gl;
    if (auto built = program_.Build(gl, kVertex, kFragment); !built) return built;
    const std::pair<GLint*, const char*> uniforms[] = {
        {&uViewProj_, "uViewProj"}, {&uModel_, "uModel"},
        {&uBones_, "uBones"},       {&uShown_, "uShown"},
        {&uAmbient_, "uAmbient"},   {&uLightCount_, "uLightCount"},
        {&uLightPos_, "uLightPos"}, {&uLightColor_, "uLightColor"},
        {&uFog_, "uFog"},           {&uFogColor_, "uFogColor"},
        {&uBack_, "uBack"},         {&uCam_, "uCam"},
        {&uFloor_, "uFloor"},       {&uGrade_, "uGrade"},
        {&uLens_, "uLens"}};
    // A name the linker dropped gives -1, and GL ignores a uniform set at -1, so the calls in Draw
    // need no tests.
    for (const auto& [at, name] : uniforms) *at = program_.Uniform(name);
    gl.UseProgram(program_.id());
    // The sampler's unit is kept in the program, so it is set once here and not for each draw; the
    // program must be in use while it is set.
    gl.Uniform1i(program_.Uniform("uLut"), lutUnit);
    gl.UseProgram(0);
    made_.reserve(32);
    bodies_.reserve(64);
    // Three vertices at the same place, wholly on bone 0: a weight of 255 reads as 1.0 in the
    // shader. Prime therefore needs a matrix for that bone alone.
    SkinMesh point;
    point.vertices.resize(3);
    for (SkinVertex& v : point.vertices)
        v = {{0, 0, 0}, {0, 1, 0}, {0, 0, 0, 0}, {255, 0, 0, 0}, {0, 0, 0, 0}, 0, {}};
    point.indices = {0, 1, 2};
    // The null source tells Upload to skip Bind, as this mesh already has its weights.
    Made primer{nullptr, {}, {}, {}, {}};
    Upload(primer, {std::move(point)});
    // The local Made goes away but its GL names live on in primer_, which is why the destructor
    // deletes them apart from those in made_.
    primer_ = primer.levels.front();
    return Status::Ok();
}

// Can be called as often as wished: sources_ remembers how far the list has been taken, so a later
// call starts only the sources added since. With 5 started and 7 listed, it makes tasks for the
// last two.
void SkinnedRenderer::StartMaking() {
    const auto& sources = SkinSource::All();
    std::vector<Making> tasks;
    for (; sources_ < sources.size(); ++sources_) {
        const SkinSource* source = sources[sources_];
        Making task([source] {
            std::vector<SkinMesh> levels;
            // Even a source that reports no levels is built once, as level 0.
            for (int level = 0; level < std::max(source->levels(), 1); ++level)
                levels.push_back(source->Build(level));
            return levels;
        });
        // The future is taken before the task is moved away; it is the only link left between this
        // entry and the work on the thread.
        made_.push_back({source, task.get_future(), {}, {}, {}});
#ifdef __EMSCRIPTEN__
        // The web page has no threads: there a body is made when it is first drawn.
        made_.back().task = std::move(task);
#else
        tasks.push_back(std::move(task));
#endif
    }
#ifndef __EMSCRIPTEN__
    // Nothing new to make, so no empty thread is started.
    if (tasks.empty()) return;
    // One thread, below the frames as the sound's clips are, in idle time only where the system
    // allows it: niced alone, or one thread a kind, the makings put frames of the start 5-25 ms late.
    makers_.emplace_back([tasks = std::move(tasks)]() mutable {
        // The new thread starts from the priority it finds and goes ten steps lower, held at 19,
        // the lowest: 0 becomes 10, and 12 becomes 19. The result is dropped, since a refusal only
        // leaves the making at its old priority.
        const int frames = getpriority(PRIO_PROCESS, 0);
        static_cast<void>(setpriority(PRIO_PROCESS, 0, std::min(frames + 10, 19)));
#ifdef SCHED_IDLE
        // SCHED_IDLE accepts no static priority but 0.
        const sched_param none{};
        static_cast<void>(sched_setscheduler(0, SCHED_IDLE, &none));
#endif
        // Run one after another in the order of the sources; each makes its own future ready as it
        // ends, so the first kinds can be taken up while later ones are still being built.
        for (Making& t : tasks) t();
    });
#endif
}

// A wait of zero seconds only asks whether the result is there. get() leaves the future invalid,
// so each result is moved out once and valid() afterwards means "still to be taken".
void SkinnedRenderer::CollectMade() {
    for (Made& m : made_)
        if (m.making.valid() && m.making.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            m.surfaces = m.making.get();
}

// Finds the entry for a source and brings it as far as it can go: task run, surfaces taken, levels
// uploaded. The levels may still be empty on return when wait is false. The reference points into
// made_, so it must not be kept across a call that could add entries.
const SkinnedRenderer::Made& SkinnedRenderer::MeshOf(const SkinSource& source, bool wait) {
    StartMaking();
    for (Made& m : made_) {
        if (m.source != &source) continue;
        // Until its surfaces are there the body keeps its shapes; half a second of play in, its frame
        // waits for them, so what a body looks like never hangs on how busy the machine is. On the
        // web page the making waits for its body, and runs here.
        if (m.task.valid()) m.task(), m.task = {};
        // Blocks until the worker has finished this kind, and with it the kinds queued before it.
        if (m.making.valid() && wait) m.surfaces = m.making.get();
        CollectMade();
        // Moving the surfaces out empties them and the upload fills levels, so this happens once
        // per source. Bind runs inside Upload, which is why Add turns away a source that is not
        // bound.
        if (m.levels.empty() && !m.surfaces.empty()) Upload(m, std::move(m.surfaces));
        return m;
    }
    // StartMaking has just covered the whole list, so a source not found here was never in it.
    throw std::logic_error("a body's source is not listed");
}

// The body's age decides when it is due, but the world frame decides whether to wait. A body built
// at frame 0 is due from frame 30; up to frame 59 it stays as shapes if its mesh is not ready, and
// from frame 60 the call blocks for it.
bool SkinnedRenderer::Add(SkinnedMesh* body, long long frame) {
    if (!body->source || !body->source->bound() || frame - body->builtAt < kShapesFor) return false;
    // A body already accepted since the last Clear answers true at once and is not listed twice,
    // so all its parts can ask.
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) {
        if (MeshOf(*body->source, frame >= 2 * kShapesFor).levels.empty()) return false;
        bodies_.push_back(body);
    }
    return true;
}

// Makes one vertex array with its two buffers for each mesh and appends them in order, so a
// level's index is the index of its mesh. GL copies the data, and the meshes can go when this
// returns.
void SkinnedRenderer::Upload(Made& made, std::vector<SkinMesh> meshes) {
    made.levels.reserve(meshes.size());
    for (SkinMesh& mesh : meshes) {
        if (made.source) made.source->Bind(mesh);
        Level l;
        l.count = static_cast<GLsizei>(mesh.indices.size());
        gl_->GenVertexArrays(1, &l.vao);
        gl_->BindVertexArray(l.vao);
        gl_->GenBuffers(1, &l.vbo);
        gl_->BindBuffer(GL_ARRAY_BUFFER, l.vbo);
        gl_->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(SkinVertex)),
                        mesh.vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(SkinVertex));
        // The pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
        // vertex buffer has to be bound before the attributes are set.
        auto attrib = [&](GLuint i, GLint n, GLenum type, bool norm, size_t at) {
            gl_->EnableVertexAttribArray(i);
            gl_->VertexAttribPointer(i, n, type, norm ? GL_TRUE : GL_FALSE, stride,
                                     reinterpret_cast<void*>(at));
        };
        attrib(0, 3, GL_FLOAT, false, offsetof(SkinVertex, position));
        attrib(1, 3, GL_FLOAT, false, offsetof(SkinVertex, normal));
        // Bone numbers are passed unnormalised, so 7 arrives as 7.0 and the shader rounds it back;
        // the weights below are normalised, so 255 arrives as 1.0.
        attrib(2, 4, GL_UNSIGNED_BYTE, false, offsetof(SkinVertex, bone));
        attrib(3, 4, GL_UNSIGNED_BYTE, true, offsetof(SkinVertex, weight));
        attrib(4, 4, GL_UNSIGNED_BYTE, true, offsetof(SkinVertex, color));
        attrib(5, 1, GL_UNSIGNED_BYTE, true, offsetof(SkinVertex, glow));
        gl_->GenBuffers(1, &l.ibo);
        // The index buffer's binding belongs to the vertex array, so it is made while l.vao is
        // bound and must not be unbound before it.
        gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, l.ibo);
        gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                        GL_STATIC_DRAW);
        gl_->BindVertexArray(0);
        made.levels.push_back(l);
    }
}

// Draws the primer twice, once without blending and once with it, since these are the two states
// Draw uses for bodies.
void SkinnedRenderer::Prime() {
    static constexpr float kIdentity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    static constexpr float kShown[4] = {1, 1, 1, 1};
    gl_->UseProgram(program_.id());
    // Three rows make one bone, and bone 0 is the only one the primer uses.
    gl_->Uniform4fv(uBones_, 3, kIdentity);
    gl_->Uniform4fv(uShown_, 1, kShown);
    gl_->BindVertexArray(primer_.vao);
    for (bool blend : {false, true}) {
        if (blend) glEnable(GL_BLEND);
        glDrawElements(GL_TRIANGLES, primer_.count, GL_UNSIGNED_INT, nullptr);
        if (blend) glDisable(GL_BLEND);
    }
    gl_->BindVertexArray(0);
}

// First the work that goes on even with no body to draw: priming, starting the makings and taking
// up results. Then the scene's uniforms are set once, and each body gets its own matrix, palette
// and level.
size_t SkinnedRenderer::Draw(const Scene& s) {
    triangles_ = 0;
    // The mirror's pass and the plain one, each in its first frames.
    if (primed_ < 4) ++primed_, Prime();
    // The makings start once the first frame is drawn, which they would only slow, and what they
    // have made is taken up as it comes; waiting for them put a frame of the start 5-10 ms late.
    if (++passes_ == 3) StartMaking();
    // collected_ counts the entries with no result left to take. Once it equals the size of made_
    // the polling stops, and it resumes by itself when StartMaking adds more.
    if (collected_ < made_.size()) {
        CollectMade();
        collected_ = static_cast<size_t>(
            std::count_if(made_.begin(), made_.end(), [](const Made& m) { return !m.making.valid(); }));
    }
    if (bodies_.empty()) return 0;
    gl_->UseProgram(program_.id());
    gl_->UniformMatrix4fv(uViewProj_, 1, GL_FALSE, s.viewProj.m);
    gl_->Uniform3f(uAmbient_, s.ambient.r, s.ambient.g, s.ambient.b);
    gl_->Uniform1i(uLightCount_, s.lightCount);
    // Eight vectors are read whatever the light count is, so both arrays must hold 32 floats; the
    // shader loops only up to uLightCount.
    gl_->Uniform4fv(uLightPos_, 8, s.lightPos);
    gl_->Uniform4fv(uLightColor_, 8, s.lightColor);
    gl_->Uniform4f(uFog_, s.fog.start, s.fog.end, s.fog.fog ? 1.0f : 0.0f, s.fog.farClip);
    gl_->Uniform3f(uFogColor_, s.fog.color.r, s.fog.color.g, s.fog.color.b);
    gl_->Uniform3f(uBack_, s.fog.background.r, s.fog.background.g, s.fog.background.b);
    gl_->Uniform3f(uCam_, s.fog.cameraPos.x, s.fog.cameraPos.y, s.fog.cameraPos.z);
    gl_->Uniform4fv(uFloor_, 1, s.floor);
    gl_->Uniform4fv(uGrade_, 1, s.grade);
    gl_->Uniform4fv(uLens_, 1, s.lens);
    size_t drawn = 0;
    for (SkinnedMesh* body : bodies_) {
        // Asked again here, as a body accepted by Add may have lost its source or been hidden
        // since.
        if (!body->source || !body->AnyShown()) continue;
        const Mat4 model = WorldOf(body->transform());
        const Vector3 centre = model.TransformPoint(body->centre);
        // One column's length stands for the whole scale, which is exact when the body is scaled
        // evenly.
        const float scale = model.column(1).magnitude();
        const float radius = body->radius * scale;
        const float depth = Vector3::Dot(centre - s.fog.cameraPos, s.camForward);
        // Skips a body wholly behind the camera or wholly past the far end. With radius 1 and a
        // far clip of 50, a depth of 51.5 is skipped and 50.5 is drawn. The sides are not tested.
        if (depth < -radius || depth - radius > s.fog.farClip) continue;
        // No waiting here: Add lists a body only once its levels exist, so there is at least one,
        // and the size() - 1 below cannot wrap.
        const Made& made = MeshOf(*body->source, false);
        // Nearer than its own size the body fills the view; farther, it takes coarser levels.
        size_t level = 0;
        // Each coarser level doubles the allowance: 100 pixels is under 320, so level 1 at 200,
        // then level 2 at 400, where it stops. The nearest depth is held at nearClip, so the
        // division never meets zero or a negative depth.
        float pixels = 2 * radius * s.pixelsPerUnit / std::max(depth, s.nearClip);
        while (level + 1 < made.levels.size() && pixels < kCoarseBelowPixels) ++level, pixels *= 2;
        // The mirror's pass takes the coarsest level whatever the size on screen.
        if (s.mirror) level = made.levels.size() - 1;
        const Level& l = made.levels[level];
        // 32 floats fill the shader's eight vectors; entries past the body's bones stay 0.
        float shown[32] = {};
        bool clear = false;
        const size_t bones = std::min<size_t>(body->bones().size(), SkinnedMesh::kMaxBones);
        for (size_t b = 0; b < bones; ++b) {
            shown[b] = body->Shown(b);
            // Blending is needed only for a bone partly faded. At 0.02 or less the fragment stage
            // discards it, and from 0.999 it counts as solid, so a wholly shown body is drawn
            // without blending.
            clear = clear || (shown[b] > 0.02f && shown[b] < 0.999f);
        }
        gl_->UniformMatrix4fv(uModel_, 1, GL_FALSE, model.m);
        gl_->Uniform4fv(uBones_, static_cast<GLsizei>(bones * 3), body->Palette(s.time));
        gl_->Uniform4fv(uShown_, 8, shown);
        if (clear) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        gl_->BindVertexArray(l.vao);
        glDrawElements(GL_TRIANGLES, l.count, GL_UNSIGNED_INT, nullptr);
        // Switched off again so that the next solid body does not blend.
        if (clear) glDisable(GL_BLEND);
        triangles_ += static_cast<size_t>(l.count) / 3;
        ++drawn;
    }
    gl_->BindVertexArray(0);
    return drawn;
}

}  // namespace dl::sdl
