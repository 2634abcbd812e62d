/*
 * Owns one framebuffer with its colour texture and optional depth buffer, and rebuilds all of them
 * together when Resize is asked for something different. A successful Resize must come before
 * Bind, which also sets the viewport to the whole picture.
 */
#include "platform/sdl/RenderTexture.h"

namespace dl::sdl {

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    if (fbo_) gl_.DeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) gl_.DeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool RenderTexture::Resize(int width, int height, GLenum format, bool depth, GLenum filter) {
    // Asking again with the same values costs nothing, so this may be called every frame.
    if (fbo_ && width == width_ && height == height_ && format == format_ && depth == hasDepth_ &&
        filter == filter_)
        return true;
    Release();
    width_ = width, height_ = height, format_ = format, hasDepth_ = depth, filter_ = filter;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // GL_BGRA names only an order of the bytes handed over, not a storage format, so the texture
    // is stored as GL_RGBA.
    const GLenum given = format == GL_RGB8 ? GL_RGB : format == GL_BGRA ? GL_BGRA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format == GL_BGRA ? GL_RGBA : format), width, height, 0,
                 given, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.GenFramebuffers(1, &fbo_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (depth) {
        gl_.GenRenderbuffers(1, &depth_);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    // A refused target is released at once, so the next Resize tries anew instead of taking the
    // early return. On success the new framebuffer stays bound.
    const bool ok = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) Release();
    return ok;
}

void RenderTexture::Bind() const {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

}  // namespace dl::sdl
