#include "engine/ui/ui_subsystem.hpp"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/input/input_subsystem.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_draw.hpp"
#include "engine/ui/ui_renderer.hpp"
#include "engine/ui/world_text.hpp"

namespace engine {

UiSubsystem::UiSubsystem() = default;
UiSubsystem::~UiSubsystem() = default;

void UiSubsystem::BeginFrame(Scene&) {
    App* app = App::Current();
    if (app && app->window())
        Screen::Observe(app->window()->PixelWidth(), app->window()->PixelHeight());
}

bool UiSubsystem::PrepareDrawing() {
    if (renderer_) return true;
    if (failed_) return false;
    App* app = App::Current();
    if (!app || !app->window()) return true;
    renderer_ = std::make_unique<UiRenderer>();
    if (!renderer_->Init(app->AssetsFolder() / "shaders")) {
        Log::Error("the interface cannot be drawn: ", renderer_->Error());
        renderer_.reset();
        failed_ = true;
        return false;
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

    const Mat4 screen =
        glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1000.0f, 1000.0f);
    for (Canvas* canvas : Canvas::SortedRootCanvases()) {
        list_.Clear();
        BuildCanvasDrawList(*canvas, list_);
        renderer_->Draw(list_, screen);
    }
}

bool AddInterface(App& app) {
    app.AddSubsystem<InputSubsystem>();
    return app.AddSubsystem<UiSubsystem>().PrepareDrawing();
}

}  // namespace engine
