/*
 * Redirects drawing into an RGBA texture of its own and later blends chosen boxes of that texture
 * over the framebuffer then bound. Init has to succeed before Composite draws anything; Begin and
 * End bracket the drawing, and Composite reads the result afterwards. Begin keeps the texture from
 * one call to the next and remakes it only when the size differs. The stored width and height then
 * serve both the viewport and the size given to the shader.
 */
#include "engine/ui/interface_image.hpp"

#include <epoxy/gl.h>

#include "engine/render/gl_context.hpp"

namespace engine {

InterfaceImage::~InterfaceImage() {
    // The GL objects go with their context, and no GL call is valid without one, so nothing is
    // deleted here once it is gone.
    if (!gl::ContextAlive()) return;
    Release();
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void InterfaceImage::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed names make a second Release harmless, force the next Begin to build a new image and
    // make Composite return early.
    fbo_ = texture_ = 0;
    width_ = height_ = 0;
}

bool InterfaceImage::Init(const std::filesystem::path& folder) {
    if (!program_.Load(folder, "ui_image.vert", "ui_image.frag")) {
        error_ = program_.Error();
        return false;
    }
    program_.Use();
    // The sampler reads unit 0, the unit Composite binds the texture to. A uniform keeps its value
    // in the program, so setting it once is enough.
    program_.Set("uImage", 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment as the source of attribute 0, so
    // vbo_ has to be bound before this call.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glBindVertexArray(0);
    return true;
}

bool InterfaceImage::Begin(int width, int height) {
    if (width != width_ || height != height_ || !fbo_) {
        Release();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps, which this texture lacks; nearest also
        // copies texels without mixing neighbours.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error_ = "the interface image (" + std::to_string(width) + " x " +
                     std::to_string(height) + ") could not be made";
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void InterfaceImage::End() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
}

void InterfaceImage::Composite(const std::vector<PixelBox>& areas, const Mat4& screen) {
    if (areas.empty() || !fbo_ || !program_.Valid()) return;
    corners_.clear();
    for (const PixelBox& a : areas) {
        const Vec2 lo{static_cast<float>(a.x0), static_cast<float>(a.y0)};
        const Vec2 hi{static_cast<float>(a.x1), static_cast<float>(a.y1)};
        // Two triangles per box: a box from (10, 20) to (30, 50) gives (10,20) (10,50) (30,50) and
        // (10,20) (30,50) (30,20).
        corners_.insert(corners_.end(), {lo, Vec2{lo.x, hi.y}, hi, lo, hi, Vec2{hi.x, lo.y}});
    }
    const GLboolean hadDepth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean hadBlend = glIsEnabled(GL_BLEND);
    const GLboolean hadCull = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Stored colours already carry their alpha: half-covered white is 0.5 with alpha 0.5, and over
    // a 0.2 background gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.Use();
    program_.Set("uMatrix", screen);
    program_.Set("uImageSize", Vec2{static_cast<float>(width_), static_cast<float>(height_)});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = corners_.size() * sizeof(Vec2);
    // Doubling spares a reallocation for each small growth: two boxes need 12 corners of 8 bytes,
    // 96 in all, so 192 are reserved, enough for four.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), corners_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    glBindVertexArray(0);

    if (hadDepth) glEnable(GL_DEPTH_TEST);
    if (!hadBlend) glDisable(GL_BLEND);
    if (hadCull) glEnable(GL_CULL_FACE);
}

}  // namespace engine
