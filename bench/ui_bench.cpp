// The interface's CPU work per frame on the showcase's two canvases: collecting the
// graphics (with layout), building the draw lists (shapes and glyphs), and the event
// system's pass (hit-testing the pointer and navigation); laying out and fitting text.
#include <benchmark/benchmark.h>

#include "engine/core/static_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_fit.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_demo.hpp"
#include "engine/ui/ui_draw.hpp"
#include "engine/ui/ui_graphics.hpp"

namespace {

struct Showcase {
    Showcase() {
        engine::StaticReset::RunAll();
        engine::Input::Reset();
        engine::Screen::Observe(1920, 1080);
        engine::BuildUiDemo(scene);
        scene.RunStarts();
    }
    engine::Scene scene;
};

void BM_UiCollectGraphics(benchmark::State& state) {
    Showcase s;
    std::size_t count = 0;
    for (auto _ : state) {
        auto graphics = engine::CollectAllGraphics();
        count = graphics.size();
        benchmark::DoNotOptimize(graphics.data());
    }
    state.counters["graphics"] = static_cast<double>(count);
}
BENCHMARK(BM_UiCollectGraphics);

void BM_UiBuildDrawLists(benchmark::State& state) {
    Showcase s;
    engine::UiDrawList list;
    std::size_t quads = 0;
    for (auto _ : state) {
        quads = 0;
        for (engine::Canvas* c : engine::Canvas::SortedRootCanvases()) {
            list.Clear();
            engine::BuildCanvasDrawList(*c, list);
            quads += list.QuadCount();
        }
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_UiBuildDrawLists);

// A whole frame of the showcase's components with the mouse moving over the panels.
void BM_UiFrameWithMovingPointer(benchmark::State& state) {
    Showcase s;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 1900.0f ? 0.0f : x + 7.0f;
        engine::ScriptedInput::MoveMouse(engine::Vec2{x, 540.0f});
        engine::Time::unscaledDeltaTime = engine::Time::deltaTime = 1.0f / 60.0f;
        engine::Time::unscaledTime += 1.0f / 60.0f;
        engine::Input::NewFrame(1.0f / 60.0f);
        s.scene.RunUpdate();
        s.scene.RunLateUpdate();
    }
}
BENCHMARK(BM_UiFrameWithMovingPointer);

void BM_UiLayoutParagraph(benchmark::State& state) {
    engine::Font* font = engine::Font::Default();
    if (!font) {
        state.SkipWithError("no interface font");
        return;
    }
    engine::TextLayoutSettings settings;
    settings.pixelSize = 26;
    const char* text =
        "Commander, the shipyard is ready.\nThree new hulls wait for your word: drag a slider, "
        "flip a switch, or move "
        "the focus with the arrow keys and press Enter.";
    for (auto _ : state) {
        auto r = engine::LayoutText(*font, text, engine::Rect{0, 0, 500, 300}, settings);
        benchmark::DoNotOptimize(r.glyphs.data());
    }
}
BENCHMARK(BM_UiLayoutParagraph);

// The widest amount fitted to a price label too narrow for it: the size search, then the cut.
void BM_UiFitAmount(benchmark::State& state) {
    engine::Font* font = engine::Font::Default(true);
    if (!font) {
        state.SkipWithError("no interface font");
        return;
    }
    engine::TextLayoutSettings settings;
    settings.pixelSize = 21;
    settings.wrap = false;
    settings.alignment = engine::TextAnchor::MiddleRight;
    const float width = static_cast<float>(state.range(0));
    for (auto _ : state) {
        auto r = engine::FitText(*font, "$999.9 Quattuordecillion", engine::Rect{0, 0, width, 40},
                                 settings, 14);
        benchmark::DoNotOptimize(r.glyphs.data());
    }
}
BENCHMARK(BM_UiFitAmount)->Arg(250)->Arg(120);

}  // namespace
