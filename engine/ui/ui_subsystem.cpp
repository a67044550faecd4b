/*
 * Draws the interface into the window each frame: world-space text with the camera's matrix first,
 * then the canvases over it in pixel coordinates. Renderer and cached image are created on first
 * need by PrepareDrawing. DrawCanvases gathers all root canvases into one list and lets the layer
 * split it into a kept part, redrawn into the image only when needed, and a live part drawn every
 * time.
 */
#include "engine/ui/ui_subsystem.hpp"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/input/input_subsystem.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/interface_image.hpp"
#include "engine/ui/ui_draw.hpp"
#include "engine/ui/ui_renderer.hpp"
#include "engine/ui/world_text.hpp"

namespace engine {

// Defined here, where UiRenderer and InterfaceImage are complete types, so that their owning
// pointers can delete them.
UiSubsystem::UiSubsystem() = default;
UiSubsystem::~UiSubsystem() = default;

void UiSubsystem::BeginFrame(Scene&) {
    App* app = App::Current();
    if (app && app->window())
        Screen::Observe(app->window()->PixelWidth(), app->window()->PixelHeight());
}

bool UiSubsystem::PrepareDrawing() {
    if (renderer_) return true;
    // A failed attempt is not repeated, so the error is logged once and not every frame.
    if (failed_) return false;
    App* app = App::Current();
    // No window is not a failure. The renderer stays null, which Render allows for by checking the
    // window first.
    if (!app || !app->window()) return true;
    renderer_ = std::make_unique<UiRenderer>();
    if (!renderer_->Init(app->AssetsFolder() / "shaders")) {
        Log::Error("the interface cannot be drawn: ", renderer_->Error());
        renderer_.reset();
        failed_ = true;
        return false;
    }
    image_ = std::make_unique<InterfaceImage>();
    // The image is only a saving: without it the interface still draws, straight from the full
    // list.
    if (!image_->Init(app->AssetsFolder() / "shaders")) {
        Log::Warning("the interface is drawn afresh every frame: ", image_->Error());
        image_.reset();
    }
    return true;
}

void UiSubsystem::Render(Scene&) {
    App* app = App::Current();
    if (!app || !app->window() || !PrepareDrawing()) return;
    const int w = app->window()->PixelWidth(), h = app->window()->PixelHeight();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);

    if (const Camera* camera = Camera::Main(); camera && !WorldText::All().empty()) {
        list_.Clear();
        for (const WorldText* t : WorldText::All())
            if (t->IsActiveAndEnabled()) t->Populate(list_, *camera);
        renderer_->Draw(list_, camera->ViewProjectionMatrix());
    }

    DrawCanvases(w, h);
}

void UiSubsystem::DrawCanvases(int w, int h) {
    // One unit is one pixel with the origin at the bottom left: in a 1920 by 1080 window, (960,
    // 540) lands in the centre.
    const Mat4 screen =
        glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1000.0f, 1000.0f);
    list_.Clear();
    items_.clear();
    for (Canvas* canvas : Canvas::SortedRootCanvases())
        BuildCanvasDrawList(*canvas, list_, &items_);
    if (!image_) {
        renderer_->Draw(list_, screen);
        return;
    }
    layer_.Plan(list_, items_, w, h, Font::Atlas().Epoch());
    if (layer_.NeedsRedraw()) {
        // With nothing to keep the image is not touched, yet the layer is still told that the
        // redraw is done.
        if (!layer_.Kept().Vertices().empty()) {
            if (!image_->Begin(w, h)) {
                Log::Warning("the interface is drawn afresh every frame: ", image_->Error());
                // Dropping the image sends later frames down the direct path above; this frame
                // draws the full list at once, so nothing is missing.
                image_.reset();
                renderer_->Draw(list_, screen);
                return;
            }
            renderer_->Draw(layer_.Kept(), screen);
            image_->End();
        }
        layer_.Drawn();
    }
    // The kept image goes down first and the live graphics over it.
    image_->Composite(layer_.Covered(), screen);
    renderer_->Draw(layer_.Live(), screen);
}

// False means the interface shaders could not be made ready. Without a window the answer is true,
// and Render prepares drawing once there is one.
bool AddInterface(App& app) {
    app.AddSubsystem<InputSubsystem>();
    return app.AddSubsystem<UiSubsystem>().PrepareDrawing();
}

}  // namespace engine
