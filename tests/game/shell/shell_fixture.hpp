#pragma once
// A headless frame with one canvas, driven at 20 frames a second, for the small pieces of
// the interface shell.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/platform/app.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_factory.hpp"

namespace halcyra_test {

class ShellFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    // Builds the scene with `fill(canvas)` and runs one frame so frame time reads as one.
    void Build(std::function<void(engine::GameObject& canvas)> fill) {
        engine::AppOptions o;
        o.headless = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app->Init());
        app->RegisterScene(0, "Shell", [fill](engine::Scene& s) {
            fill(engine::UiFactory::CreateCanvas(s, "UI").gameObject());
        });
        app->LoadScene(0);
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(kFrame);
    }

    std::unique_ptr<engine::App> app;
};

}  // namespace halcyra_test
