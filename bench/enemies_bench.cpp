// Costs of the enemies: putting a ship together (a spawn), and a field of ships flying and
// firing for one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_assembly.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/progression/level_man.hpp"

namespace {

// Holds the part templates for as long as a benchmark runs. Both benchmarks build it before their
// timed loop, so making the templates is not measured.
struct Parts {
    std::vector<engine::Prefab> cockpits = game::CockpitTemplates();
    std::vector<engine::Prefab> wings = game::WingTemplates();
    std::vector<engine::Prefab> tails = game::TailTemplates();
    game::ShipPartTables Tables() const { return {cockpits, wings, tails}; }
};

// Steps a bare scene by hand. No App runs here, so the shared clock is set first, and objects
// destroyed during the updates are flushed last.
void Frame(engine::Scene& scene) {
    engine::Time::deltaTime = 1.0f / 60.0f;
    ++engine::Time::frameCount;
    scene.RunStarts();
    scene.RunUpdate();
    scene.ResumeFrameRoutines();
    scene.RunLateUpdate();
    scene.FlushDestroyed();
}

// Steps of 0.7 rad around a circle of radius 25 in the z = 0 plane: 0 gives (25, 0, 0). Nine steps
// make 6.3 rad, just over a full turn, so ships 0 and 9 nearly coincide.
engine::Vec3 Ring(int i) {
    const float a = static_cast<float>(i) * 0.7f;
    return {std::cos(a) * 25.0f, std::sin(a) * 25.0f, 0.0f};
}

void BM_AssembleShip(benchmark::State& state) {
    const Parts parts;
    engine::Scene scene;
    int level = 0;
    for (auto _ : state) {
        const engine::Vec3 at = Ring(level);
        // The level cycles through 0 to 39, while the position keeps moving round the ring; -at
        // points the ship at the centre.
        const game::AssembledShip ship = game::AssembleShip(scene, parts.Tables(), nullptr, level % 40, 0, false, 1, at,
                                                            engine::LookRotation(-at, engine::kBack), nullptr);
        benchmark::DoNotOptimize(ship.cockpit);
        // Removal stays off the clock, and flushing at once keeps ships from piling up in the
        // scene.
        state.PauseTiming();
        scene.Destroy(ship.cockpit->gameObject());
        scene.FlushDestroyed();
        state.ResumeTiming();
        ++level;
    }
}
BENCHMARK(BM_AssembleShip)->Unit(benchmark::kMicrosecond);

// A frame of `n` ships steering, with a game tick every sixth frame.
void BM_FieldOfShips(benchmark::State& state) {
    const Parts parts;
    engine::Scene scene;
    for (int i = 0; i < state.range(0); ++i) {
        const engine::Vec3 at = Ring(i);
        game::AssembleShip(scene, parts.Tables(), nullptr, 40, 0, false, 1, at, engine::LookRotation(-at, engine::kBack),
                           nullptr);
    }
    int frame = 0;
    for (auto _ : state) {
        Frame(scene);
        if (++frame % 6 == 0) game::LevelMan::Tick.Invoke();
    }
    // Counts ship-frames, so the rates for 10 and 30 ships can be compared per ship.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FieldOfShips)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
