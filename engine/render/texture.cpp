/*
 * Keeps an image as RGBA8 bytes on the CPU and copies it to a GL texture when one is asked for.
 * Pixel writes only mark the image dirty; GlHandle then uploads the whole of it once, however many
 * writes came before. The GL name is tied to the context generation it was made in, which is
 * checked before the name is used or deleted.
 */
#include "engine/render/texture.hpp"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/gl_context.hpp"

namespace engine {
namespace {

std::uint8_t ToByte(float v) {
    // Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : name_(std::move(name)) {
    if (width < 1 || height < 1) {
        Log::Warning("texture '", name_, "' of ", width, " x ", height, " pixels made 1 x 1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    width_ = width;
    height_ = height;
    // Four bytes a pixel, all 255: a new texture starts opaque white.
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 255);
}

Texture2D::~Texture2D() {
    // In a later context the same number may name another texture, so only a name from the current
    // generation is deleted.
    if (handle_ && gl::ContextAlive() && generation_ == gl::Generation())
        glDeleteTextures(1, &handle_);
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows lie one after another: in an image 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4
    // = 24.
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return Color{p[0], p[1], p[2], p[3]} / 255.0f;
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    MarkDirty();
}

unsigned Texture2D::GlHandle() {
    // A new context knows nothing of the old name; it is forgotten, and the CPU pixels fill a new
    // texture.
    if (generation_ != gl::Generation()) {
        handle_ = 0;
        generation_ = gl::Generation();
    }
    if (!handle_) {
        glGenTextures(1, &handle_);
        dirty_ = true;
    }
    // The texture gets bound only when it is uploaded, so callers must bind it themselves. Wrap
    // and filter are also applied only then.
    if (!dirty_) return handle_;
    dirty_ = false;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    // RepeatAcross fails both tests, here and for T, and so repeats sideways but clamps
    // vertically.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    if (filter == Filter::Nearest) minFilter = magFilter = GL_NEAREST;
    if (filter == Filter::Mipmapped) {
        // The mipmaps are built from level 0, so this must follow the upload. Magnifying has no
        // mipmapped filter and stays linear.
        glGenerateMipmap(GL_TEXTURE_2D);
        minFilter = GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    return handle_;
}

std::shared_ptr<Texture2D> Texture2D::White() {
    // One texel needs no mipmaps; point sampling is also the cheapest read on software GL.
    static const auto white = [] {
        auto t = std::make_shared<Texture2D>(1, 1, "white");
        t->filter = Filter::Nearest;
        return t;
    }();
    return white;
}

}  // namespace engine
