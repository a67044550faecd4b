// Costs of the scene core: object churn, per-frame hooks and routine resumption.
#include <benchmark/benchmark.h>

#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace {

// Its hook is one addition, so a benchmark over many of these measures almost entirely what the
// scene spends on reaching a hook.
class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

// Overrides no per-frame hook, as most of a game scene's components (colliders, widgets).
class Inert : public engine::Component {
public:
    float value = 0.0f;
};

class Waiter : public engine::Component {
public:
    // Never finishes: each resumption adds one tick and suspends again, so one started routine
    // lasts through a whole benchmark.
    engine::Routine Loop() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    void Start() override { StartCoroutine(Loop()); }
    long ticks = 0;
};

// Plays one frame by hand. The frame count moves on before anything runs, and destroyed objects
// are flushed last, after the hooks that might have destroyed them.
void RunHooks(engine::Scene& scene) {
    ++engine::Time::frameCount;
    scene.RunStarts();
    scene.RunUpdate();
    scene.ResumeFrameRoutines();
    scene.RunLateUpdate();
    scene.FlushDestroyed();
}

void BM_CreateDestroy10k(benchmark::State& state) {
    engine::Scene scene;
    for (auto _ : state) {
        std::vector<engine::GameObject*> made;
        // Reserved up front so that the list doesn't regrow and copy itself inside the timed loop.
        made.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            auto& o = scene.CreateObject("Enemy");
            o.AddComponent<Spinner>();
            made.push_back(&o);
        }
        for (auto* o : made) scene.Destroy(*o);
        // The flush belongs to the timed work: without it the destroyed objects of one iteration
        // would still be pending in the next.
        scene.FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CreateDestroy10k)->Unit(benchmark::kMillisecond);

void BM_Update5kComponents(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < 5000; ++i) scene.CreateObject("Ship").AddComponent<Spinner>();
    // One untimed frame first, so the components' starts stay out of the measurement.
    RunHooks(scene);
    for (auto _ : state) RunHooks(scene);
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Update5kComponents)->Unit(benchmark::kMicrosecond);

// A scene like the game's: thousands of components without per-frame hooks (pooled bullets'
// colliders, the interface) among a few hundred that have one.
void BM_Frame200UpdatersAmong10kInert(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < 10000; ++i) {
        auto& o = scene.CreateObject("Bullet");
        o.AddComponent<Inert>();
        // True for 0, 50, ... 9950, which makes 200 updaters on top of the 10,000 inert
        // components: the 10,200 items counted below.
        if (i % 50 == 0) o.AddComponent<Spinner>();
    }
    RunHooks(scene);
    for (auto _ : state) RunHooks(scene);
    state.SetItemsProcessed(state.iterations() * 10200);
}
BENCHMARK(BM_Frame200UpdatersAmong10kInert)->Unit(benchmark::kMicrosecond);

void BM_Resume1kRoutines(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < 1000; ++i) scene.CreateObject("Waiter").AddComponent<Waiter>();
    // This frame calls Start on each waiter, which launches its routine; the loop below would
    // otherwise have nothing to resume.
    RunHooks(scene);
    for (auto _ : state) {
        // Moves the frame on as RunHooks does, but leaves out the update passes so that only
        // resumption is timed.
        ++engine::Time::frameCount;
        scene.ResumeFrameRoutines();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Resume1kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
