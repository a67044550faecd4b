#pragma once
// Draws the interface after the world: world-space text with the main camera, then the
// screen canvases in sorting order, their unchanging part from an image kept between
// frames (see StaticLayer). Add it after the renderer. In a window it also keeps
// engine::Screen at the window's pixel size, which the canvases scale to.
#include <memory>
#include <vector>

#include "engine/platform/subsystem.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/static_layer.hpp"
#include "engine/ui/ui_draw.hpp"

namespace engine {

class App;
class InterfaceImage;
class UiRenderer;

class UiSubsystem : public Subsystem {
public:
    UiSubsystem();
    ~UiSubsystem() override;
    UiSubsystem(const UiSubsystem&) = delete;
    UiSubsystem& operator=(const UiSubsystem&) = delete;

    void BeginFrame(Scene& scene) override;
    void Render(Scene& scene) override;
    // Builds the interface's shaders now rather than at the first frame; false (logged)
    // when they cannot be built. Nothing to do without a window.
    bool PrepareDrawing();
    // How the last frame drew the screen canvases; null when there is no image to keep
    // (no window, or the image could not be made) and all of it is drawn every frame.
    const StaticLayer* KeptLayer() const { return image_ ? &layer_ : nullptr; }

private:
    void DrawCanvases(int width, int height);

    std::unique_ptr<UiRenderer> renderer_;
    // Null when the image cannot be used: then everything is drawn every frame.
    std::unique_ptr<InterfaceImage> image_;
    bool failed_ = false;
    UiDrawList list_;
    std::vector<UiDrawnItem> items_;
    StaticLayer layer_;
};

// Adds what the interface needs to the app: input from SDL (keys, mouse, touches, pads),
// then the interface drawing. Call after the world renderer so the interface draws on top.
// False (logged) when a window is open and the interface cannot be drawn in it.
bool AddInterface(App& app);

}  // namespace engine
