// The spawn and destroy effects of enemies and their death sounds.
#include <string>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/effect_lifetime.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/enemy_templates.hpp"

namespace game {

namespace {

using engine::Color;
using engine::FloatRange;
using engine::ParticleBurst;
using engine::ParticleSystem;

// Adds a child that emits one burst at time zero and then stops. The number varies from `count` to
// a quarter more: 80 gives 80 to 100, with room for 160. Start colours are mixed between `a` and
// `b`, and each particle drifts towards `b` as it ages. The system is returned so that a template
// can override single settings afterwards.
ParticleSystem& Burst(engine::GameObject& root, const std::string& name, int count, FloatRange speed,
                      FloatRange lifetime, FloatRange size, Color a, Color b, float damping) {
    engine::GameObject& o = enemy_look::EffectChild(root, name, engine::Vec3{0.0f});
    auto& p = o.AddComponent<ParticleSystem>();
    p.looping = false;
    p.duration = 1.0f;
    p.rateOverTime = 0.0f;
    p.bursts = {ParticleBurst{0.0f, count, count + count / 4, 1, 1.0f}};
    p.shape = ParticleSystem::ShapeType::Sphere;
    p.shapeRadius = 0.1f;
    p.startSpeed = speed;
    p.startLifetime = lifetime;
    p.startSize = size;
    p.startColor = a;
    p.startColorB = b;
    p.randomBetweenColors = true;
    p.damping = damping;
    p.simulationSpace = ParticleSystem::SimulationSpace::World;
    p.colorOverLifetimeEnabled = true;
    // Opacity falls slowly to 0.8 at half the lifetime and then quickly to 0, so the burst stays
    // bright before it fades.
    p.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {b, 1.0f}}, {{1.0f, 0.0f}, {0.8f, 0.5f}, {0.0f, 1.0f}});
    p.maxParticles = count * 2;
    p.SetSharedMaterial(enemy_look::GlowMaterial(name, Color{1.6f, 1.6f, 1.6f, 1.0f}));
    return p;
}

}  // namespace

engine::Prefab SpawnEffectTemplate() {
    return {"EnemySpawnEffect", [](engine::GameObject& root) {
                root.name = "EnemySpawnEffect";
                root.tag = "Effect";
                // A warp-in: a bright flash and a ring of cold sparks flung out of it.
                // In front of the ship that appears inside it, toward the camera.
                ParticleSystem& flash = Burst(root, "Flash", 8, FloatRange{0.0f, 0.2f}, FloatRange{0.3f, 0.45f}, FloatRange{0.9f, 1.3f},
                      Color{0.5f, 0.8f, 1.0f, 0.45f}, Color{0.25f, 0.4f, 1.0f, 0.3f}, 0.0f);
                // Replaces the position EffectChild gave it, and bypasses the At conversion used
                // there, so this offset is in the root's own units.
                flash.transform().SetLocalPosition(engine::Vec3{0.0f, 0.0f, -0.8f});
                ParticleSystem& ring = Burst(root, "Ring", 80, FloatRange{3.0f, 4.5f}, FloatRange{0.4f, 0.7f},
                                             FloatRange{0.1f, 0.2f}, Color{0.7f, 0.95f, 1.0f, 1.0f},
                                             Color{0.3f, 0.4f, 1.0f, 1.0f}, 0.85f);
                // Overrides the sphere set in Burst, so the sparks spread in a flat ring; the high
                // damping brakes them soon after they leave.
                ring.shape = ParticleSystem::ShapeType::Circle;
                ring.transform().SetLocalPosition(engine::Vec3{0.0f, 0.0f, -0.6f});
                ring.velocityStretch = 0.05f;
                // Must outlast the slowest particle, here 0.7 s. EffectLifetime reads the value
                // once, in Start, so a later change has no effect.
                root.AddComponent<EffectLifetime>().seconds = 1.5f;
            }};
}

engine::Prefab DestroyEffectTemplate() {
    return {"EnemyDestroyEffect", [](engine::GameObject& root) {
                root.name = "EnemyDestroyEffect";
                root.tag = "Effect";
                // A fireball, hot sparks and a puff of grey smoke that lingers.
                Burst(root, "Fireball", 26, FloatRange{0.4f, 1.4f}, FloatRange{0.35f, 0.7f}, FloatRange{0.35f, 0.7f},
                      Color{1.0f, 0.8f, 0.35f, 1.0f}, Color{1.0f, 0.25f, 0.05f, 1.0f}, 0.7f);
                // The fast, small part of the blast: thin sparks stretched along their flight,
                // next to the slower fireball and smoke.
                ParticleSystem& sparks = Burst(root, "Sparks", 70, FloatRange{2.0f, 6.0f}, FloatRange{0.4f, 0.9f},
                                               FloatRange{0.04f, 0.09f}, Color{1.0f, 0.95f, 0.6f, 1.0f},
                                               Color{1.0f, 0.4f, 0.1f, 1.0f}, 0.8f);
                sparks.velocityStretch = 0.06f;
                ParticleSystem& smoke = Burst(root, "Smoke", 14, FloatRange{0.2f, 0.7f}, FloatRange{1.0f, 1.6f},
                                              FloatRange{0.4f, 0.8f}, Color{0.3f, 0.28f, 0.3f, 0.6f},
                                              Color{0.12f, 0.12f, 0.14f, 0.4f}, 0.5f);
                // Smoke swells as it fades: a puff that starts at 0.8 ends at 1.6.
                smoke.endSizeMultiplier = 2.0f;
                // Replaces the additive glow from Burst. Additive blending can only brighten what
                // is behind it, so dark grey smoke needs alpha blending to show as smoke.
                smoke.SetSharedMaterial([] {
                    auto m = std::make_shared<engine::Material>("EnemySmoke", engine::ShadingModel::Unlit);
                    m->blend = engine::BlendMode::Alpha;
                    m->doubleSided = true;
                    return m;
                }());
                // Longer than in the spawn effect because smoke lives up to 1.6 s; a shorter time
                // would cut it off while still visible.
                root.AddComponent<EffectLifetime>().seconds = 2.5f;
            }};
}

// Plain names in the form PlayRandomNamed takes, which plays one entry, each equally likely. Each
// must be a name the sound player knows.
std::vector<std::string> DestroyEffectSounds() {
    return {"explosion_small_1", "explosion_small_2", "explosion_small_3"};
}

std::vector<std::string> DestroyBossEffectSounds() { return {"explosion_large_1", "explosion_large_2"}; }

}  // namespace game
