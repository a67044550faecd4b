// Cost of a physics fixed step in a busy field: 1,000 bullet-sized kinematic triggers
// flying 0.3 units a step among 300 dynamic bodies, contact diffing and callbacks included;
// and of the structures' radius-10 target search in the same field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene.hpp"

namespace {

using engine::Vec3;

constexpr float kField = 20.0f;  // half width of the square play field

class HitCounter : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { ++hits; }
    long hits = 0;
};

struct Field {
    engine::Scene scene;
    std::vector<engine::Transform*> bullets;
    std::vector<Vec3> headings;

    Field() {
        engine::StaticReset::RunAll();
        engine::Random::InitState(7);
        engine::Physics::SetLayerCollision(8, 8, false);
        for (int i = 0; i < 300; ++i) {
            engine::GameObject& o = scene.CreateObject("Enemy");
            o.layer = 9;
            o.transform().SetPosition(RandomPoint());
            o.AddComponent<engine::BoxCollider>();
            auto& body = o.AddComponent<engine::Rigidbody>();
            body.useGravity = false;
            body.drag = 1.3f;
            body.velocity =
                Vec3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0);
            o.AddComponent<HitCounter>();
        }
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject& o = scene.CreateObject("Bullet");
            o.layer = 8;
            o.transform().SetPosition(RandomPoint());
            auto& box = o.AddComponent<engine::BoxCollider>();
            box.size = Vec3(0.2f);
            box.isTrigger = true;
            o.AddComponent<engine::Rigidbody>().isKinematic = true;
            const float angle = engine::Random::Range(0.0f, 360.0f) * engine::kDeg2Rad;
            headings.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * 0.3f);
            bullets.push_back(&o.transform());
        }
    }

    static Vec3 RandomPoint() {
        return {engine::Random::Range(-kField, kField), engine::Random::Range(-kField, kField), 0};
    }

    long Hits() {
        long hits = 0;
        for (auto* counter : scene.FindObjectsOfType<HitCounter>()) hits += counter->hits;
        return hits;
    }

    // Bullets fly straight and wrap around at the field's edge.
    void MoveBullets() {
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            Vec3 p = bullets[i]->Position() + headings[i];
            if (p.x > kField) p.x -= 2 * kField;
            if (p.x < -kField) p.x += 2 * kField;
            if (p.y > kField) p.y -= 2 * kField;
            if (p.y < -kField) p.y += 2 * kField;
            bullets[i]->SetPosition(p);
        }
    }
};

void BM_FixedStep1000Triggers300Bodies(benchmark::State& state) {
    Field field;
    // Let the crowded bodies push apart and slow down first, so every run measures the same
    // steady field however long it lasts.
    for (int i = 0; i < 150; ++i) {
        field.MoveBullets();
        engine::Physics::Simulate(0.02f);
    }
    const long hitsBefore = field.Hits();
    for (auto _ : state) {
        field.MoveBullets();
        engine::Physics::Simulate(0.02f);
    }
    state.counters["enters/step"] = benchmark::Counter(
        static_cast<double>(field.Hits() - hitsBefore), benchmark::Counter::kAvgIterations);
}
// The machine is shared: with --benchmark_repetitions the least time is the figure to quote.
BENCHMARK(BM_FixedStep1000Triggers300Bodies)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });

void BM_OverlapSphereRadius10(benchmark::State& state) {
    Field field;
    engine::Physics::Simulate(0.02f);
    std::size_t found = 0;
    for (auto _ : state) {
        const auto colliders = engine::Physics::OverlapSphere({5, 5, 0}, 10.0f, 1u << 9);
        found = colliders.size();
        benchmark::DoNotOptimize(colliders.data());
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapSphereRadius10)->Unit(benchmark::kMicrosecond);

}  // namespace
