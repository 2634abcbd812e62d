#pragma once
// An off-screen picture that later passes read as a texture: a framebuffer with a colour texture
// and, for the scene, a depth buffer.
#include "platform/sdl/GLApi.h"

namespace dl::sdl {

class RenderTexture {
public:
    explicit RenderTexture(GLApi& gl) : gl_(gl) {}
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Makes the target anew when its size differs; false if the driver refuses it. Reads between
    // its pixels blend them, or with GL_NEAREST take the nearest. GL_BGRA keeps four bytes a pixel
    // in the window's own order: a software rasteriser then copies, blends and reads such pixels
    // on its fast integer paths, where a target has no depth buffer.
    bool Resize(int width, int height, GLenum format, bool depth, GLenum filter = GL_LINEAR);
    // Draws into it, over all of it.
    void Bind() const;
    GLuint texture() const { return color_; }
    GLuint framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }
    GLenum filter() const { return filter_; }

private:
    void Release();

    GLApi& gl_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    GLenum format_ = 0, filter_ = 0;
    bool hasDepth_ = false;
};

}  // namespace dl::sdl
