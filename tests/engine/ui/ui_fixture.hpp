#pragma once
// A headless scene with a 1280 x 720 screen, stepped like engine::App's frames (input,
// Start, Update, LateUpdate, destruction), with helpers to build interface objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/static_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace ui_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class UiTest : public testing::Test {
protected:
    UiTest() {
        engine::Time::Reset();
        engine::StaticReset::RunAll();
        engine::Input::Reset();
        engine::Screen::Observe(1280, 720);
    }
    ~UiTest() override { engine::Screen::Observe(1280, 720); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Time::unscaledDeltaTime = kFrame;
            engine::Time::deltaTime = kFrame;
            engine::Time::unscaledTime += kFrame;
            engine::Time::time += kFrame;
            ++engine::Time::frameCount;
            engine::Input::NewFrame(kFrame);
            scene.RunStarts();
            scene.RunUpdate();
            scene.RunLateUpdate();
            scene.FlushDestroyed();
        }
    }

    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        return engine::UiFactory::CreateCanvas(scene, name, sortingOrder);
    }

    // A plain image at `center` (canvas units from the parent's centre) of `size`.
    engine::Image& Box(engine::GameObject& parent, const std::string& name, engine::Vec2 center,
                       engine::Vec2 size) {
        engine::Image& image = engine::UiFactory::CreateImage(parent, name, engine::ImageShape::Rectangle,
                                                              engine::Color{1.0f});
        engine::UiFactory::Place(image.gameObject(), engine::Vec2{0.5f}, center, size);
        return image;
    }

    engine::EventSystem& Events() {
        if (!events_) events_ = &engine::UiFactory::CreateEventSystem(scene);
        return *events_;
    }

    // Screen pixel of a widget's centre.
    static engine::Vec2 CenterOf(const engine::GameObject& object) {
        const auto c = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return engine::Vec2{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }

    // Click with the mouse: the press in one frame, the release in the next.
    void ClickAt(engine::Vec2 p) {
        engine::ScriptedInput::MoveMouse(p);
        engine::ScriptedInput::PressMouse();
        Frame();
        engine::ScriptedInput::ReleaseMouse();
        Frame();
    }

    void Tap(engine::KeyCode key) {
        engine::ScriptedInput::TapKey(key);
        Frame();
    }

    engine::Scene scene;

private:
    engine::EventSystem* events_ = nullptr;
};

}  // namespace ui_test
