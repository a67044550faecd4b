#pragma once
// The world renderer. Each frame it draws what the main camera sees into an HDR image:
// opaque meshes front to back, then transparent meshes, sprites, lines, trails and
// particles back to front. The screen effects of the active PostProcessVolume (bloom,
// depth of field) and a tone curve then grade it into the window's back buffer or, when
// edge smoothing or chromatic aberration is wanted, into an 8-bit image that a finishing
// pass smooths and splits into colours on its way to the window. With the camera's
// anti-aliasing switch on, the quality level decides how edges are smoothed: by
// multisampling the HDR image, or by that finishing pass. The quality level's render
// scale sets the HDR image's size (and with it its depth, multisampling and bloom chain);
// below 1 the last pass stretches it over the window with linear filtering. Everything
// outside the renderer (the camera, the screen, the interface) stays in window pixels.
//
// It leaves GL as the user interface expects to find it: the default framebuffer bound
// with the final image in it, the viewport covering the window, depth test, depth
// writes' effect and face culling off, alpha blending on (SRC_ALPHA, ONE_MINUS_SRC_ALPHA),
// no program, vertex array or buffer bound, texture unit 0 active with no texture bound.
#include <filesystem>
#include <memory>

#include "engine/platform/subsystem.hpp"

namespace engine {

class App;
class Window;

struct RenderStats {
    int drawCalls = 0;
    int meshes = 0;
    int coarseMeshes = 0;  // of those, drawn from their mesh's coarse copy (small on screen)
    int billboards = 0;
    int particles = 0;
    int imageWidth = 0;  // the world image, before it is stretched over the window
    int imageHeight = 0;
    int samples = 1;             // multisampling of the world image as the driver made it
    bool edgeSmoothing = false;  // the finishing pass smoothed the edges instead
};

class RenderSystem : public Subsystem {
public:
    // `shaderFolder` holds the GLSL files (assets/shaders).
    RenderSystem(Window& window, std::filesystem::path shaderFolder);
    ~RenderSystem() override;

    // False when the shaders could not be built (logged); the window then stays clear.
    bool Ready() const;
    const RenderStats& LastStats() const;

    void BeginFrame(Scene& scene) override;
    void Render(Scene& scene) override;
    // With its shaders built and a camera to draw from, the last pass covers the window.
    bool PaintsWholeWindow() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// For --headless: tracks nothing on the GPU and makes no GL calls. The virtual screen
// keeps the command line's size.
class NullRenderSystem : public Subsystem {
public:
    NullRenderSystem(int width, int height);
};

// Adds the renderer that fits the app: the null one when headless.
// False (logged) when a window is open and the world cannot be drawn in it (its shaders
// did not build): the program should not start then.
bool AddRenderer(App& app);

}  // namespace engine
