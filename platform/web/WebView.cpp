#include "platform/web/WebView.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/LightSmoother.h"
#include "platform/sdl/PostChain.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/UIRenderer.h"
#include "platform/sdl/WorldPicture.h"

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
    if (Status ready = sdl::OpenPicture(*gl_, *atlas_, *batch_,
                                        {*collector_, *lights_, *post_, *scene_, *ui_}, kGlyphPixels);
        !ready)
        return ready;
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
    // Each frame follows the one before, as the window's steady frames do.
    sdl::DrawWorld(world_, {*collector_, *lights_, *post_, *scene_, *ui_}, width, height, true);
}

}  // namespace dl::web
