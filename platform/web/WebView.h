#pragma once
// The game's picture in the page's canvas: a WebGL 2 context and the window's own renderers
// (platform/sdl), drawn the way the window draws them.
#include <memory>
#include <string>

#include "engine/Result.h"
#include "platform/sdl/WorldPicture.h"

namespace dl::web {

class WebView {
public:
    // canvas: the CSS selector of the page's canvas.
    WebView(World& world, std::string canvas);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    Status Open();
    // Sizes the canvas's pixels to its place on the page and draws the world as it stands.
    void Render();
    // The canvas's size on the page, in CSS pixels: the units of its pointer events.
    int cssWidth() const { return cssW_; }
    int cssHeight() const { return cssH_; }
    const std::string& canvas() const { return canvas_; }

private:
    void Fit();

    World& world_;
    std::string canvas_;
    int context_ = 0;
    int cssW_ = 0, cssH_ = 0, pixelW_ = 0, pixelH_ = 0;
    std::unique_ptr<sdl::GLApi> gl_;
    std::unique_ptr<sdl::GlyphAtlas> atlas_;
    std::unique_ptr<sdl::QuadBatch> batch_;
    std::unique_ptr<sdl::FrameCollector> collector_;
    std::unique_ptr<sdl::SceneRenderer> scene_;
    std::unique_ptr<sdl::UIRenderer> ui_;
    std::unique_ptr<sdl::PostChain> post_;
    std::unique_ptr<sdl::LightSmoother> lights_;
};

}  // namespace dl::web
