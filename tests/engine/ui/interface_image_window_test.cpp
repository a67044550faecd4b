// The interface drawn from its kept image in a real window (Xvfb under scripts/test) looks
// as it does drawn afresh: semi-transparent panels, soft shadows, faded groups and text
// edges over the world, with a text that changes every frame drawn live on top.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/platform/app.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/static_layer.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_subsystem.hpp"

namespace {

using engine::Color;
using engine::Vec2;
using F = engine::UiFactory;

class Capture : public engine::Subsystem {
public:
    explicit Capture(engine::Window& window) : window_(window) {}
    void Render(engine::Scene&) override { pixels = window_.ReadPixels(width, height); }
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

private:
    engine::Window& window_;
};

// Shows "Wave 1" and "Wave 2" in turn, one a frame.
class Alternate : public engine::Component {
public:
    engine::Text* text = nullptr;
    void Update() override { text->text = text->text == "Wave 1" ? "Wave 2" : "Wave 1"; }
};

TEST(InterfaceImageWindow, KeptAndLiveGraphicsLookAsTheyDoDrawnAfresh) {
    engine::AppOptions o;
    o.windowed = true;
    o.assetsDir = HALCYRA_ASSETS_DIR;
    o.width = 640;
    o.height = 360;
    engine::App app(o);
    if (!app.Init())
        GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
    engine::AddRenderer(app);
    ASSERT_TRUE(engine::AddInterface(app));
    Capture& capture = app.AddSubsystem<Capture>(*app.window());
    app.clearColor = Color{0.25f, 0.45f, 0.65f, 1.0f};

    engine::GameObject& root = F::CreateCanvas(app.scene(), "Canvas").gameObject();
    engine::Image& panel = F::CreatePanel(root, "Panel");
    F::Place(panel.gameObject(), Vec2{0.5f}, Vec2{-150.0f, 0.0f}, Vec2{520.0f, 420.0f});
    panel.color = Color{0.1f, 0.1f, 0.15f, 0.6f};
    F::Stretch(F::CreateText(panel.gameObject(), "Title", "Structures 1,234", 36.0f).gameObject(),
               Vec2{0.05f, 0.6f}, Vec2{0.95f, 0.9f});
    engine::Text& wave = F::CreateText(panel.gameObject(), "Wave", "Wave 1", 30.0f);
    F::Stretch(wave.gameObject(), Vec2{0.05f, 0.1f}, Vec2{0.95f, 0.4f});
    root.AddComponent<Alternate>().text = &wave;
    engine::GameObject& faded = F::CreateElement(root, "Faded");
    F::Stretch(faded);
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    F::Place(F::CreateImage(faded, "Ring", engine::ImageShape::Ring, Color{1.0f, 0.8f, 0.2f, 1.0f})
                 .gameObject(),
             Vec2{0.5f}, Vec2{380.0f, 120.0f}, Vec2{200.0f});
    F::Place(F::CreateImage(faded, "Dot", engine::ImageShape::Circle, Color{0.9f, 0.2f, 0.3f, 0.7f})
                 .gameObject(),
             Vec2{0.5f}, Vec2{440.0f, 60.0f}, Vec2{180.0f});

    const auto* ui = app.GetSubsystem<engine::UiSubsystem>();
    auto frame = [&] {
        app.Frame(1.0f / 60.0f);
        return capture.pixels;
    };
    // Nothing has settled in the first two frames: all of it is drawn afresh.
    const std::vector<std::uint8_t> fresh[2] = {frame(), frame()};
    for (int i = 0; i < engine::StaticLayer::kSettleFrames; ++i) frame();
    for (int i = 0; i < 2; ++i) {
        const std::vector<std::uint8_t> kept = frame();
        ASSERT_NE(ui->KeptLayer(), nullptr) << "the interface image could not be made";
        ASSERT_GT(ui->KeptLayer()->Kept().QuadCount(), 0u);
        ASSERT_GT(ui->KeptLayer()->Live().QuadCount(), 0u) << "the changing text is drawn live";
        const std::vector<std::uint8_t>& want = fresh[i];
        ASSERT_EQ(kept.size(), want.size());
        int worst = 0;
        for (std::size_t p = 0; p < kept.size(); p += 4)
            for (std::size_t c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(kept[p + c]) - int(want[p + c])));
        // The image keeps 8 bits a channel, as the window does: its partly covered pixels
        // are rounded once more, at most one step (about 1.5% of these pixels are).
        EXPECT_LE(worst, 1) << "frame " << i;
    }
}

}  // namespace
