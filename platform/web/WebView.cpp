#include "platform/web/WebView.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/PostProcessing.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/LightSmoother.h"
#include "platform/sdl/PostChain.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/UIRenderer.h"

namespace dl::web {

namespace {

// The size the glyphs were baked at (platform/web/tools/BakeGlyphs.cpp).
constexpr int kGlyphPixels = 80;
// A phone's pixel ratio of 3 or more gives a canvas as large as a desktop screen; past this many
// pixels on its longer side the ratio is lowered, and the post chain caps the picture below that.
constexpr double kMaxCanvasSide = 2560;

}  // namespace

WebView::WebView(World& world, std::string canvas) : world_(world), canvas_(std::move(canvas)) {}

WebView::~WebView() {
    if (context_) emscripten_webgl_destroy_context(context_);
}

Status WebView::Open() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    // The scene has a depth buffer of its own (PostChain); the canvas is only laid onto.
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    attrs.alpha = false;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(canvas_.c_str(), &attrs);
    if (context_ <= 0) {
        context_ = 0;
        return Status::Fail("this browser gives the page no WebGL 2");
    }
    emscripten_webgl_make_context_current(context_);
    gl_ = std::make_unique<sdl::GLApi>();
    if (auto loaded = gl_->Load(); !loaded) return loaded;
    atlas_ = std::make_unique<sdl::GlyphAtlas>();
    batch_ = std::make_unique<sdl::QuadBatch>();
    collector_ = std::make_unique<sdl::FrameCollector>();
    scene_ = std::make_unique<sdl::SceneRenderer>();
    ui_ = std::make_unique<sdl::UIRenderer>();
    post_ = std::make_unique<sdl::PostChain>();
    lights_ = std::make_unique<sdl::LightSmoother>();
    Status ready = atlas_->Open(*gl_, kGlyphPixels);
    if (ready) ready = batch_->Init(*gl_);
    if (ready) ready = scene_->Init(*gl_, *atlas_, *batch_);
    if (ready) ready = post_->Init(*gl_);
    if (ready) ready = ui_->Init(*gl_, *atlas_, *batch_);
    if (!ready) return ready;
    Fit();
    return Status::Ok();
}

void WebView::Fit() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &w, &h);
    double ratio = emscripten_get_device_pixel_ratio();
    const double side = std::max(w, h) * ratio;
    if (side > kMaxCanvasSide) ratio *= kMaxCanvasSide / side;
    cssW_ = std::max(1, static_cast<int>(std::lround(w)));
    cssH_ = std::max(1, static_cast<int>(std::lround(h)));
    const int pw = std::max(1, static_cast<int>(std::lround(w * ratio)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * ratio)));
    if (pw != pixelW_ || ph != pixelH_) {
        pixelW_ = pw, pixelH_ = ph;
        emscripten_set_canvas_element_size(canvas_.c_str(), pw, ph);
    }
}

void WebView::Render() {
    Fit();
    const int width = pixelW_, height = pixelH_;
    gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    world_.PoseForDrawing();
    collector_->Collect(world_);
    static const std::string kToneDown = keys::kReducedEffects;
    const bool toneDown = world_.prefs().GetInt(kToneDown) == 1;
    if (toneDown)
        lights_->Apply(collector_->lights(), world_.time().time);
    else
        lights_->Reset();
    const PostProcessing* pp = world_.renderSettings().postProcessing;
    if (post_->Begin(width, height, pp, toneDown, true)) {
        sdl::SceneRenderer::Pass view;
        if (pp) {
            view.grade = pp->grade();
            view.lut = view.grade ? post_->GradeTexture(view.grade) : 0;
            const sdl::PostChain::Lens lens = sdl::PostChain::LensOf(*pp, toneDown);
            view.bulge = lens.bulge, view.sway = lens.sway;
            view.time = static_cast<float>(std::fmod(world_.time().time, 3600.0));
            view.floorHeight = pp->floorHeight;
            if (pp->FloorReflection > 0) {
                sdl::SceneRenderer::Pass below = view;
                below.mirror = true;
                scene_->Draw(world_, *collector_, post_->pictureWidth(), post_->pictureHeight(), below);
                view.keepColour = true;
                view.reflectivity = std::min(pp->FloorReflection, 1.0f);
            }
        }
        scene_->Draw(world_, *collector_, post_->pictureWidth(), post_->pictureHeight(), view);
        post_->Finish(world_.time().time);
    } else {
        scene_->Draw(world_, *collector_, width, height);
    }
    ui_->Draw(world_, *collector_, width, height);
}

}  // namespace dl::web
