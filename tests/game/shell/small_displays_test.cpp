// The small displays: the frame-rate counter averages the frames of half a second of real
// time (30 frames in 0.5 s show "FPS: 60", also while the world is paused), and the
// version label names the game and the version the program was built as.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/fps_display.hpp"
#include "game/shell/shell_fixture.hpp"
#include "game/shell/version_display.hpp"

namespace game::testing {
namespace {

class SmallDisplaysTest : public halcyra_test::ShellFixture {
protected:
    void SetUp() override {
        Build([this](engine::GameObject& canvas) {
            fps = &engine::UiFactory::CreateText(canvas, "Fps", "", 14.0f);
            fps->gameObject().AddComponent<FpsDisplay>().fpsText = fps;
        });
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    // Frames of `delta` real seconds each.
    void Run(int frames, float delta) {
        for (int i = 0; i < frames; ++i) app->Frame(delta);
    }
    engine::Text* fps = nullptr;
};

TEST_F(SmallDisplaysTest, TheFrameCounterShowsTheAverageOfHalfASecond) {
    struct Case {
        float delta;
        float timeScale;
        const char* shown;
    };
    for (const Case c : {Case{1.0f / 60.0f, 1.0f, "FPS: 60"}, Case{1.0f / 60.0f, 0.05f, "FPS: 60"},
                         Case{0.05f, 1.0f, "FPS: 20"}, Case{1.0f / 144.0f, 1.0f, "FPS: 144"}}) {
        engine::Time::timeScale = c.timeScale;
        // Half a second to start a count afresh, then a count of its own.
        Run(static_cast<int>(1.0f / c.delta) + 2, c.delta);
        fps->text.clear();
        const int frames = static_cast<int>(0.5f / c.delta + 0.5f);
        Run(frames + 1, c.delta);
        EXPECT_EQ(fps->text, c.shown) << c.delta << " x" << c.timeScale;
    }
}

TEST_F(SmallDisplaysTest, TheFrameCounterWaitsOutItsHalfSecond) {
    engine::GameObject& other = app->scene().CreateObject("Counted by hand");
    auto& counter = other.AddComponent<FpsDisplay>();
    counter.SetEnabled(false);
    counter.fpsText = fps;
    fps->text = "before";
    for (int i = 0; i < 30; ++i) counter.Count(1.0f / 60.0f);
    EXPECT_EQ(fps->text, "before") << "30 frames fill the half second";
    counter.Count(1.0f / 60.0f);
    EXPECT_EQ(fps->text, "FPS: 60");
    EXPECT_NEAR(counter.LastFramerate(), 60.0f, 1e-3f);
}

TEST_F(SmallDisplaysTest, TheVersionLabelNamesTheGameAndItsVersion) {
    app->SetVersion("4.5.6");
    engine::GameObject& label = app->scene().CreateObject("Version");
    auto& text = label.AddComponent<engine::Text>();
    label.AddComponent<VersionDisplay>();
    Frames(1);
    EXPECT_EQ(text.text, "Halcyra - 4.5.6");
}

}  // namespace
}  // namespace game::testing
