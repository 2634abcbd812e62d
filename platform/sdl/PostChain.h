#pragma once
// The picture's post-processing, as the enabled PostProcessing component asks for it. The scene is
// drawn into a picture of its own (and, for the floor, its mirror image at half size); the edge blur,
// the bloom and the frost share one blurred copy at a quarter size; then one full-screen pass lays
// glitch, lens distortion, mirror, blur, bloom, colour grade, frost and vignette over it into the
// target that was bound when the frame began.
#include <array>
#include <memory>
#include <string>

#include "engine/PostProcessing.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/RenderTexture.h"
#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

class PostChain {
public:
    // Grades kept on the GPU at once; beyond it the oldest is replaced.
    static constexpr int kGradeSlots = 16;

    PostChain() = default;
    ~PostChain();
    PostChain(const PostChain&) = delete;
    PostChain& operator=(const PostChain&) = delete;

    bool Init(GLApi& gl, std::string* error);
    // Starts a frame of this size; the target bound now receives the finished picture. False if
    // the driver gives no off-screen picture, and the frame is then drawn straight.
    bool Begin(int width, int height);
    // Where the floor's mirror image is drawn, and where the scene is; each binds its target.
    void BindMirror();
    void BindScene();
    int mirrorWidth() const { return mirror_->width(); }
    int mirrorHeight() const { return mirror_->height(); }
    // Lays the effects over the scene into the frame's target. Toned down, the glitch and the
    // lens distortion are left out. time is the game clock, so a picture of a step repeats.
    void Finish(const PostProcessing& pp, bool toneDown, double time);

private:
    GLuint GradeTexture(const LookupTexture* grade);
    void Soften();

    GLApi* gl_ = nullptr;
    GLint target_ = 0;
    int width_ = 0, height_ = 0;
    GLuint vao_ = 0, noise_ = 0, identity_ = 0;
    std::unique_ptr<RenderTexture> scene_, mirror_, soft_, softScratch_;
    ShaderProgram down_, blur_, final_;
    GLint uDownStep_ = -1, uBlurStep_ = -1;
    GLint uAspect_ = -1, uLens_ = -1, uGlitch_ = -1, uSoft_ = -1, uMirror_ = -1, uGrade_ = -1, uFrost_ = -1;
    struct GradeSlot {
        const LookupTexture* grade = nullptr;
        GLuint texture = 0;
        int size = 0;
    };
    std::array<GradeSlot, kGradeSlots> grades_{};
    size_t nextGrade_ = 0;
};

}  // namespace dl::sdl
