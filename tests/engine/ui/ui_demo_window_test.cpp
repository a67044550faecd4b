// The interface showcase in a real window (Xvfb under scripts/test), driven through SDL's
// own event queue the way a player's mouse and keyboard reach it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform/app.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_demo.hpp"
#include "engine/ui/ui_subsystem.hpp"

namespace {

using engine::Vec2;

// Each test builds its own app, loads the showcase scene and runs a few frames, then drives it
// from outside. Helpers find a widget's centre in interface pixels, turn it into window points and
// push SDL events, which have no effect until Frames lets the app take them from the queue. The
// outcome is read back from the status line, from a widget's value or size, or from the pixels the
// window drew.
class UiDemoWindow : public testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.windowed = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app = std::make_unique<engine::App>(o);
        // GTEST_SKIP returns from SetUp, so nothing below runs on an app that failed to start, and
        // the test body is left out too.
        if (!app->Init()) GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
        engine::AddRenderer(*app);
        engine::AddInterface(*app);
        engine::RegisterUiDemo(*app);
        app->LoadScene(engine::kUiDemoSceneIndex);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 60.0f);
    }
    std::string Status() { return app->scene().Find(engine::kUiDemoStatus)->GetComponent<engine::Text>()->text; }
    // Corners 0 and 2 are opposite ones, so their midpoint is the centre: (100, 40) and (300, 80)
    // give (200, 60). The path must exist, as neither lookup is checked for null.
    Vec2 CentreOf(const char* path) {
        const auto c = app->scene().Find(path)->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return Vec2{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    // SDL counts window points from the top; the interface counts pixels from the bottom.
    void PushMouse(Uint32 type, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(p.x);
        // In a window 720 high, a point 100 up from the bottom becomes y = 620.
        const int y = engine::Screen::Height() - static_cast<int>(p.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void ClickAt(Vec2 p) {
        PushMouse(SDL_MOUSEMOTION, p);
        PushMouse(SDL_MOUSEBUTTONDOWN, p);
        // The press gets a frame of its own before the release, so that the interface sees the
        // button held down.
        Frames(1);
        PushMouse(SDL_MOUSEBUTTONUP, p);
        Frames(2);
    }
    void PressKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        Frames(1);
        // The same event is reused with its key unchanged; SDL_PushEvent has already copied the
        // key-down into the queue.
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        Frames(1);
    }
    std::unique_ptr<engine::App> app;
};

TEST_F(UiDemoWindow, MouseClicksReachTheButtonsThroughThePassThroughFrame) {
    ClickAt(CentreOf(engine::kUiDemoBuy));
    EXPECT_EQ(Status(), "Bought level 1");
    ClickAt(CentreOf(engine::kUiDemoLocked));
    EXPECT_EQ(Status(), "Bought level 1") << "the locked button does nothing";
    // Drag the music slider to its left end.
    const Vec2 slider = CentreOf(engine::kUiDemoMusic);
    PushMouse(SDL_MOUSEMOTION, slider);
    PushMouse(SDL_MOUSEBUTTONDOWN, slider);
    Frames(1);
    // 300 pixels left of the centre has to reach the slider's end or pass it; the value stops at
    // its minimum there.
    PushMouse(SDL_MOUSEMOTION, slider - Vec2{300.0f, 0.0f});
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, slider - Vec2{300.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(app->scene().Find(engine::kUiDemoMusic)->GetComponent<engine::Slider>()->Value(), 0.0f);
    EXPECT_EQ(Status(), "Music set to 0%");
}

TEST_F(UiDemoWindow, TheKeyboardMovesAVisibleFocusAndPresses) {
    int w = 0, h = 0;
    const engine::Color focus = engine::UiTheme::Default().focus;
    // Counts the pixels, four bytes each, that lie within 40 of the focus colour in red, green and
    // blue. The colour runs from 0 to 1 and the bytes from 0 to 255, hence the factor.
    auto focusPixels = [&] {
        const auto px = app->window()->ReadPixels(w, h);
        int count = 0;
        for (std::size_t i = 0; i + 3 < px.size(); i += 4)
            if (std::abs(px[i] - focus.r * 255) < 40 && std::abs(px[i + 1] - focus.g * 255) < 40 &&
                std::abs(px[i + 2] - focus.b * 255) < 40 && px[i + 2] > 200)
                ++count;
        return count;
    };
    // The demo may already show such a colour, so the ring is measured as a gain over this count.
    const int before = focusPixels();
    PressKey(SDLK_DOWN);  // nothing was focused: the buy button takes it
    EXPECT_GT(focusPixels(), before + 200) << "a focus ring is drawn round the buy button";
    PressKey(SDLK_RETURN);
    EXPECT_EQ(Status(), "Bought level 1");
    // If Right left the focus on the buy button, the next presses would buy again and the last
    // status would not be the sale.
    PressKey(SDLK_RIGHT);
    PressKey(SDLK_RETURN);
    PressKey(SDLK_RETURN);
    EXPECT_EQ(Status(), "Cargo sold");
}

TEST_F(UiDemoWindow, TheStoryCardPagesThroughLinesThatFitItAndTheStatusPillHugsItsText) {
    engine::GameObject& card = *app->scene().Find("Interface/Story");
    const engine::Text& body = *card.Find("Text")->GetComponent<engine::Text>();
    const engine::Text& page = *card.Find("Page")->GetComponent<engine::Text>();
    const engine::Text& status = *app->scene().Find(engine::kUiDemoStatus)->GetComponent<engine::Text>();
    const engine::RectTransform& pill = *app->scene().Find("Overlay/Status")->GetComponent<engine::RectTransform>();
    const float panelsBottom = app->scene().Find("Interface/Settings")->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].y;
    const char* pages[] = {"2 / 3", "3 / 3", "1 / 3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pages[i]);
        ClickAt(CentreOf(engine::kUiDemoStoryNext));
        EXPECT_EQ(page.text, pages[i]);
        EXPECT_EQ(Status(), std::string("Story line ") + pages[i][0] + " of 3");
        EXPECT_LE(body.PreferredSize().y, body.rectTransform().Rect().height) << "the line runs out of its card";
        // The pill is as wide as its text plus its padding, and stays under the panels.
        EXPECT_GE(pill.Rect().width, status.PreferredSize().x + 2.0f * 18.0f - 1.0f);
        // The padding is 18 on each side with 1 of slack: a text 200 wide allows a pill of 235 to
        // 237.
        EXPECT_LE(pill.Rect().width, status.PreferredSize().x + 2.0f * 18.0f + 1.0f);
        EXPECT_LT(pill.GetWorldCorners()[1].y, panelsBottom);
    }
}

TEST_F(UiDemoWindow, DrawsPanelsAndTextOverTheWorld) {
    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    // The pixel lookup below uses interface points as image positions, which holds only when both
    // have the same size.
    ASSERT_EQ(w, engine::Screen::Width());
    // The settings panel is a dark slate, lighter than space around it; its title is
    // bright text.
    // Blue channel at an interface point (y up); the image's rows start at the top.
    auto at = [&](int x, int y) { return px[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4 + 2]; };
    const Vec2 panel = CentreOf("Interface/Settings");
    EXPECT_GT(at(static_cast<int>(panel.x), static_cast<int>(panel.y) + 250), at(20, 360) + 5);
    const auto title = app->scene().Find("Interface/Settings/Title/Text")->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Only the first 160 columns of the title's box are counted, each pixel with blue above 200
    // adding one.
    int bright = 0;
    for (int y = static_cast<int>(title[0].y); y < static_cast<int>(title[1].y); ++y)
        for (int x = static_cast<int>(title[0].x); x < static_cast<int>(title[0].x) + 160; ++x) bright += at(x, y) > 200;
    EXPECT_GT(bright, 150) << "the title \"Settings\" is drawn";
}

}  // namespace
