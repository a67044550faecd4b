// The renderer's work on the main thread, apart from GL: particle simulation, the
// camera-facing geometry built each frame, and the generators that run while a scene is
// built. The whole frame under GL is timed by `halcyra --gallery --bench-frames N`.
#include <benchmark/benchmark.h>

#include "engine/platform/app.hpp"
#include "engine/render/gallery.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/planet_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_system.hpp"

namespace {

engine::AppOptions Headless() {
    engine::AppOptions o;
    o.headless = true;
    o.seed = 3;
    return o;
}

// A plume of 2,000 live particles (the gallery's count) run for a second first.
engine::ParticleSystem& FullPlume(engine::App& app) {
    engine::QualitySettings::SetQualityLevel(3);
    auto& ps = app.scene().CreateObject("Plume").AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 2500.0f;
    ps.startLifetime = engine::FloatRange{0.7f, 0.9f};
    ps.startSpeed = engine::FloatRange{2.0f, 3.5f};
    ps.maxParticles = 2000;
    ps.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    ps.colorOverLifetimeEnabled = true;
    ps.colorOverLifetime.SetKeys({{engine::Color{1.0f}, 0.0f}, {engine::Color{0.5f, 0.3f, 1.0f, 1}, 1.0f}},
                                 {{1.0f, 0.0f}, {0.0f, 1.0f}});
    for (int i = 0; i < 60; ++i) ps.Simulate(1.0f / 60.0f);
    return ps;
}

void BM_ParticleSimulate2000(benchmark::State& state) {
    engine::App app(Headless());
    app.Init();
    engine::AddRenderer(app);
    engine::ParticleSystem& ps = FullPlume(app);
    for (auto _ : state) {
        ps.Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(ps.ParticleCount());
    }
    state.counters["particles"] = ps.ParticleCount();
}
BENCHMARK(BM_ParticleSimulate2000);

void BM_ParticleQuads2000(benchmark::State& state) {
    engine::App app(Headless());
    app.Init();
    engine::AddRenderer(app);
    const engine::ParticleSystem& ps = FullPlume(app);
    const engine::ViewInfo view{engine::Vec3{0, 0, -18}, engine::kForward, engine::kUp, engine::kRight};
    engine::BillboardBatch batch;
    for (auto _ : state) {
        batch.Clear();
        ps.AppendGeometry(view, batch);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(batch.vertices.size() / 4);
}
BENCHMARK(BM_ParticleQuads2000);

void BM_PlanetIcosphere(benchmark::State& state) {
    engine::gen::IcosphereSettings s;
    s.radius = 3.0f;
    s.subdivisions = static_cast<int>(state.range(0));
    s.noiseAmount = 0.045f;
    s.octaves = 5;
    for (auto _ : state) benchmark::DoNotOptimize(engine::gen::Icosphere(s));
}
BENCHMARK(BM_PlanetIcosphere)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// A planet with its colours baked into a surface map of the given width, on a mesh of four
// subdivisions.
void BM_MappedPlanet(benchmark::State& state) {
    engine::Gradient terrain;
    terrain.SetKeys({{engine::Color{0.05f, 0.27f, 0.55f, 1}, 0.0f}, {engine::Color{0.26f, 0.50f, 0.22f, 1}, 1.0f}},
                    {{1.0f, 0.0f}});
    engine::gen::IcosphereSettings s;
    s.radius = 3.0f;
    s.subdivisions = 4;
    s.noiseAmount = 0.045f;
    s.octaves = 5;
    s.heightColors = &terrain;
    for (auto _ : state) benchmark::DoNotOptimize(engine::gen::MapPlanet(s, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_MappedPlanet)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_PanelTexture256(benchmark::State& state) {
    const engine::Color steel{0.72f, 0.76f, 0.82f, 1}, seam{0.12f, 0.13f, 0.16f, 1};
    for (auto _ : state) benchmark::DoNotOptimize(engine::gen::PanelTexture(256, 2, steel, seam, 5));
}
BENCHMARK(BM_PanelTexture256)->Unit(benchmark::kMillisecond);

// Everything the gallery generates and sets up before its first frame.
void BM_BuildGallery(benchmark::State& state) {
    for (auto _ : state) {
        engine::App app(Headless());
        app.Init();
        engine::AddRenderer(app);
        engine::BuildGallery(app.scene());
        benchmark::DoNotOptimize(&app.scene());
    }
}
BENCHMARK(BM_BuildGallery)->Unit(benchmark::kMillisecond);

}  // namespace
