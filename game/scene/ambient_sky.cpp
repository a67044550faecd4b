#include "game/scene/ambient_sky.hpp"

#include <array>
#include <string>

#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/fleet/fleet_look.hpp"
#include "game/shell/ambient_particles.hpp"
#include "game/shell/ambient_random.hpp"
#include "game/shell/constant_move.hpp"
#include "game/shell/constant_rotate.hpp"
#include "game/shell/constant_scale.hpp"
#include "game/shell/look_at_centre.hpp"
#include "game/shell/move_shooting_star.hpp"
#include "game/shell/self_destroy.hpp"
#include "game/shell/spawn_stars.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec3;

// Where each rock rests, laid out for the view from 18: behind the play field and out
// toward the corners, clear of the orbits round the planet.
struct Rock {
    Vec3 at;
    float size;
    int mesh;
};
constexpr std::array<Rock, 9> kRocks{{
    {{-33.0f, 17.0f, 30.0f}, 0.9f, 0},
    {{-40.0f, -12.0f, 38.0f}, 1.4f, 1},
    {{-26.0f, -21.0f, 24.0f}, 0.5f, 2},
    {{30.0f, 19.0f, 34.0f}, 1.1f, 1},
    {{41.0f, 4.0f, 42.0f}, 0.7f, 2},
    {{27.0f, -19.0f, 26.0f}, 1.3f, 0},
    {{-12.0f, 25.0f, 40.0f}, 0.45f, 2},
    {{14.0f, -27.0f, 44.0f}, 0.6f, 1},
    {{-47.0f, 26.0f, 46.0f}, 0.8f, 0},
}};

engine::MeshPtr RockMesh(int seed, int subdivisions, float noise) {
    engine::gen::IcosphereSettings s;
    s.radius = 0.5f;
    s.subdivisions = subdivisions;
    s.noiseAmount = noise;
    s.noiseScale = 2.4f;
    s.octaves = 3;
    s.seed = seed;
    s.flatShaded = true;
    return engine::gen::Icosphere(s);
}

engine::MaterialPtr RockMaterial() {
    auto m = std::make_shared<engine::Material>("Drifting Rock");
    m->SetColor(Color{0.42f, 0.38f, 0.36f, 1.0f});
    m->SetColor("_RimColor", Color{0.18f, 0.3f, 0.5f, 1.0f});
    return m;
}

engine::MaterialPtr GlowMaterial(const char* name) {
    engine::MaterialPtr m = fleet_look::GlowMaterial(name, Color{1.0f});
    m->SetMainTexture(engine::gen::RadialGlow(32, 2.0f));
    return m;
}

AmbientParticles& Emitter(engine::GameObject& o, const engine::MaterialPtr& material) {
    auto& p = o.AddComponent<AmbientParticles>();
    p.shape = engine::ParticleSystem::ShapeType::Point;
    p.startSpeed = 0.3f;
    p.colorOverLifetimeEnabled = true;
    p.SetSharedMaterial(material);
    return p;
}

}  // namespace

void BuildDriftingDebris(engine::Scene& scene) {
    engine::GameObject* sky = scene.Find("Stars");
    engine::GameObject& debris = sky ? sky->CreateChild("Debris") : scene.CreateObject("Debris");
    const std::array<engine::MeshPtr, 3> meshes{RockMesh(3, 1, 0.35f), RockMesh(8, 1, 0.45f),
                                                RockMesh(13, 0, 0.3f)};
    const engine::MaterialPtr material = RockMaterial();
    for (std::size_t i = 0; i < kRocks.size(); ++i) {
        const Rock& r = kRocks[i];
        engine::GameObject& anchor = debris.CreateChild("Rock" + std::to_string(i));
        anchor.transform().SetLocalPosition(r.at);
        // Drifts a few units about its rest place, slowly and each on its own path.
        engine::GameObject& drift = anchor.CreateChild("Drift");
        auto& move = drift.AddComponent<ConstantMove>();
        move.speed = AmbientRandom::Range(0.02f, 0.05f);
        move.scale = 2.0f + r.size;
        engine::GameObject& body = drift.CreateChild("Body");
        body.transform().SetLocalScale(Vec3{r.size});
        auto& renderer = body.AddComponent<engine::MeshRenderer>();
        renderer.mesh = meshes[static_cast<std::size_t>(r.mesh)];
        renderer.SetSharedMaterial(material);
        body.AddComponent<LookAtCentre>();
        auto& spin = body.AddComponent<ConstantRotate>();
        spin.m_update = Vec3{AmbientRandom::Range(-9.0f, 9.0f), AmbientRandom::Range(-14.0f, 14.0f),
                             AmbientRandom::Range(-6.0f, 6.0f)};
        // A slow swell as the rock turns its long side to the light.
        auto& swell = body.AddComponent<ConstantScale>();
        swell.mult = 0.06f;
        swell.speed = 0.3f;
    }
}

engine::Prefab ShootingStarTemplate() {
    return {"ShootingStar", [](engine::GameObject& root) {
                root.AddComponent<MoveShootingStar>();
                // The streak: particles left behind in the world as the star flies on.
                AmbientParticles& streak = Emitter(root, GlowMaterial("Star Streak"));
                streak.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
                // Each frame's particles leave from where the star is then; large enough,
                // one frame's knot meets the next and the streak reads as a line.
                streak.rateOverTime = 150.0f;
                streak.maxParticles = 160;
                streak.startLifetime = {0.4f, 0.7f};
                streak.startSize = {1.5f, 1.9f};
                streak.endSizeMultiplier = 0.25f;
                streak.startColor = Color{0.75f, 0.88f, 1.0f, 1.0f};
                streak.colorOverLifetime.SetKeys(
                    {{Color{1.0f}, 0.0f}, {Color{0.55f, 0.7f, 1.0f, 1.0f}, 1.0f}},
                    {{0.9f, 0.0f}, {0.0f, 1.0f}});
                // The head: a bright knot of short-lived particles riding with the star.
                engine::GameObject& head = root.CreateChild("Head");
                AmbientParticles& glow = Emitter(head, GlowMaterial("Star Head"));
                glow.rateOverTime = 40.0f;
                glow.maxParticles = 12;
                glow.startSpeed = 0.0f;
                glow.startLifetime = 0.12f;
                glow.startSize = 1.6f;
                glow.startColor = Color{0.9f, 0.95f, 1.0f, 1.0f};
                glow.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{1.0f}, 1.0f}},
                                               {{1.0f, 0.0f}, {0.0f, 1.0f}});
                // A brief flare where the star strikes the upper air; its object goes once
                // the flare has burnt out rather than riding along with the star.
                engine::GameObject& flare = root.CreateChild("Flare");
                AmbientParticles& flash = Emitter(flare, GlowMaterial("Star Flare"));
                flash.rateOverTime = 0.0f;
                flash.looping = false;
                flash.duration = 0.3f;
                flash.bursts = {engine::ParticleBurst{0.0f, 6, 8, 1, 1.0f}};
                flash.startSpeed = {0.5f, 1.5f};
                flash.startLifetime = {0.2f, 0.4f};
                flash.startSize = {1.0f, 2.2f};
                flash.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{1.0f}, 1.0f}},
                                                {{1.0f, 0.0f}, {0.0f, 1.0f}});
                flare.AddComponent<SelfDestroy>().timeToDestroy = 0.6f;
            }};
}

void BuildShootingStars(engine::Scene& scene) {
    scene.CreateObject("ShootingStars").AddComponent<SpawnStars>().shootingStar =
        ShootingStarTemplate();
}

}  // namespace game
