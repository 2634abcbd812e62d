#pragma once
// The picture's post-processing, as the enabled PostProcessing component asks for it, made for a
// software rasteriser: nothing reads the whole picture back unless it must. The scene is drawn
// into a picture of its own, with the depth buffer; the target (the window) has none, so laying
// the picture onto it, the effects and the interface are filled on the rasteriser's fast integer
// paths. The grade and the lens go into the scene's own drawing (see SceneRenderer::Pass) and the
// floor's mirror image is drawn under the floor. A quarter-size copy feeds a layer, as small, of
// edge blur, bloom, frost and vignette, made only where it changes the picture, which one blended
// rectangle lays over it; in steady drawing the layer is made from the last frame's copy before
// the scene, so no pass waits on the picture but the copy. The vignette alone needs no layer: it is
// a mesh of rings whose corners carry the darkening, blended over the picture. The glitch's coarse
// pixels are made from the quarter-size copy, the last frame's in steady drawing, and its
// displaced blocks are quads that read them.
#include <array>
#include <memory>
#include <string>

#include "engine/PostProcessing.h"
#include "engine/Result.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/RenderTexture.h"
#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

class PostChain {
public:
    // Grades kept on the GPU at once; beyond it the oldest is replaced.
    static constexpr int kGradeSlots = 16;
    // The most pixels the scene's picture has: a larger target gets a smaller picture, of its
    // shape, laid over it blended between its pixels. The scene costs as much as it has pixels,
    // and past a phone's size the dark, blurred corridor gains little from them; the interface is
    // still drawn at the target's own size.
    static constexpr long kMostPicturePixels = 540L * 960;

    PostChain() = default;
    ~PostChain();
    PostChain(const PostChain&) = delete;
    PostChain& operator=(const PostChain&) = delete;

    Status Init(GLApi& gl);
    // Starts a frame of this size for the target bound now, with the effects pp asks for (none
    // without one), and binds the picture the scene is to be drawn into, which has the depth
    // buffer: the target has none, so that laying the picture, the effects and the interface onto
    // it take a software rasteriser's fast paths. Steady drawing, frame after frame at one size,
    // may make the effects from the picture of the frame before; a single picture (a capture) is
    // made from itself alone. False if the driver gives no off-screen pictures; the frame is then
    // drawn plain into the target.
    bool Begin(int width, int height, const PostProcessing* pp, bool toneDown, bool steady);
    // The size of the picture Begin bound, which the scene is drawn at.
    int pictureWidth() const { return picture_->width(); }
    int pictureHeight() const { return picture_->height(); }
    // The grade as a 3D texture, made on first use.
    GLuint GradeTexture(const LookupTexture* grade);
    // How far the lens bulges and sways; nothing while distortion is off or the effects are toned
    // down.
    struct Lens {
        float bulge = 0, sway = 0;
    };
    static Lens LensOf(const PostProcessing& pp, bool toneDown);
    // Lays the finished picture onto the target, with the effects Begin was asked for, and leaves
    // the target bound. time is the game clock, so a picture of a step repeats.
    void Finish(double time);

private:
    static constexpr int kBlockRows = 36, kBlockColumns = 6;
    // The glitch's coarse pixels across and down the picture.
    static constexpr int kCellColumns = 96, kCellRows = 170;
    // Corners of the ring the layer is made through: two triangles for each of 8 steps round, the
    // hole an octagon inside the round one. Few, large triangles leave a software rasteriser more
    // whole tiles to fill than thin slices would; the octagon covers a few hundredths more.
    static constexpr int kRingCorners = 8 * 6;
    // The vignette's rings: steps round and out, two triangles each, from where it starts darkening.
    static constexpr int kShadeSteps = 32, kShadeRings = 12;
    static constexpr int kShadeCorners = kShadeSteps * kShadeRings * 6;

    struct Strengths {
        float glitch = 0, bloom = 0, frost = 0, blur = 0, vignette = 0;
        // Whether there is a layer, which reads the picture.
        bool soft() const { return blur > 0 || bloom > 0 || frost > 0; }
    };
    static Strengths StrengthsOf(const PostProcessing& pp, bool toneDown);

    void Soften();
    // Binds the target and the plain read of this texture.
    void ReadOntoTarget(GLuint texture);
    // The picture over the whole target, as it is.
    void LayPicture();
    // The copy the effects read this frame.
    const RenderTexture& Soft() const;
    void Glitch(float amount, float slot);
    // The glitch's coarse pixels from the copy, their red split off by this much glitch.
    void MakeCells(float amount);
    // The quarter-size layer, then its blend over the picture.
    void MakeLayer(const Strengths& s);
    void Blend(float frost);
    // The vignette of this strength over the picture, with no layer.
    void Shade(float vignette);
    // Fills the ring with the picture between a hole in the middle, of this radius (1 reaching the
    // picture's sides), and its edges.
    void Ring(float hole);
    // Fills the blend's bands round a square hole of this side, the picture's width and height 1.
    void Bands(float square);

    GLApi* gl_ = nullptr;
    GLint target_ = 0;  // where the frame ends up
    int width_ = 0, height_ = 0;
    // The small copy holds the last frame's picture.
    bool softMade_ = false;
    Strengths strengths_;  // this frame's, from Begin
    GLuint noise_ = 0, blockVao_ = 0, blockBuffer_ = 0, ringVao_ = 0, ringBuffer_ = 0, shadeVao_ = 0,
           shadeBuffer_ = 0, wholeVao_ = 0, wholeBuffer_ = 0, bandVao_ = 0, bandBuffer_ = 0;
    // The scene's picture, with its depth buffer.
    std::unique_ptr<RenderTexture> picture_;
    // The small copies: this frame's is made into one while the last frame's is in the other.
    std::array<std::unique_ptr<RenderTexture>, 2> softs_;
    std::unique_ptr<RenderTexture> layer_, cells_;
    size_t made_ = 0;  // which copy this frame makes
    // The effects read the last frame's copy, and the layer and the glitch's pixels are made from
    // it before the scene; otherwise from this frame's, once made.
    bool fromLast_ = false;
    ShaderProgram lay_, cell_, shade_;
    GLint uSplit_ = -1;
    // The layer's shader without and with bloom, without and with frost.
    struct LayerProgram {
        ShaderProgram program;
        GLint aspect = -1, soft = -1, frost = -1;
    };
    std::array<LayerProgram, 4> layers_;
    // Six corners of x, y, u, v for each block.
    std::array<float, kBlockRows * kBlockColumns * 24> blocks_{};
    // The layer's ring.
    std::array<float, kRingCorners * 4> ring_{};
    // The blend's four bands round a square hole that the layer leaves as it is, and the hole's
    // half side (0: no hole, the blend covers everything).
    std::array<float, 4 * 6 * 4> bands_{};
    float bandHole_ = 0;
    // x, y and how much of the picture stays, a corner; made again when the strength changes.
    std::array<float, kShadeCorners * 3> shadeCorners_{};
    float shadeFor_ = -1;
    struct GradeSlot {
        const LookupTexture* grade = nullptr;
        GLuint texture = 0;
    };
    std::array<GradeSlot, kGradeSlots> grades_{};
    size_t nextGrade_ = 0;
};

}  // namespace dl::sdl
