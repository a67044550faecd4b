#pragma once
// The image the kept part of the interface is drawn into (see StaticLayer): a texture of
// the window's size with its framebuffer. The interface is drawn into it, over
// transparent black, with its usual blending, which leaves every colour multiplied by its
// coverage (premultiplied); putting the image on the screen with (1, 1 - alpha) then gives
// what drawing its graphics one by one on the screen gives, up to rounding. Needs the
// window's GL context.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/shader_program.hpp"
#include "engine/ui/static_layer.hpp"

namespace engine {

class InterfaceImage {
public:
    InterfaceImage() = default;
    ~InterfaceImage();
    InterfaceImage(const InterfaceImage&) = delete;
    InterfaceImage& operator=(const InterfaceImage&) = delete;

    // Builds the shader that puts the image on; false (reason in Error()) when it cannot.
    bool Init(const std::filesystem::path& shaderFolder);
    const std::string& Error() const { return error_; }

    // Binds the image, made `width` x `height` if it is not, and clears it to transparent;
    // false (reason in Error()) when it cannot be made. End() goes back to the window.
    bool Begin(int width, int height);
    void End();

    // Blends the image's `areas` over the window's framebuffer, pixel for pixel.
    void Composite(const std::vector<PixelBox>& areas, const Mat4& screen);

private:
    void Release();

    ShaderProgram program_;
    unsigned fbo_ = 0;
    unsigned texture_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::size_t capacity_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Vec2> corners_;
    std::string error_;
};

}  // namespace engine
