/*
 * Builds two particle effects from additive glow sprites and returns the main system of each,
 * stopped, for the caller to start. A shared setup leaves each new system silent and one-shot, and
 * the builders then set timing, shape, speed and colours. The planet's death is a small tree whose
 * fire, sparks and flash share one 4.2-second duration, while the field clearing is a single
 * system with two bursts. Sorting orders 20 to 23 are spread over both effects without a repeat.
 */
#include "game/scene/level_effects.hpp"

#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/shell/flash_particles.hpp"

namespace game {

namespace {

// Every call makes a new material, so a change to one system's look leaves the others alone.
// Additive blending sums overlapping sprites, which is why dense spots turn brighter.
engine::MaterialPtr GlowMaterial(const char* name) {
    auto m = std::make_shared<engine::Material>(name, engine::ShadingModel::Unlit);
    m->blend = engine::BlendMode::Additive;
    m->doubleSided = true;
    m->SetMainTexture(engine::gen::RadialGlow(64, 2.0f));
    return m;
}

// A system that waits to be played (it starts stopped even though it woke up before its
// settings were made).
engine::ParticleSystem& Quiet(engine::GameObject& o) {
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.Stop(false, true);
    p.playOnAwake = false;
    p.looping = false;
    // The flash and the wave keep this zero rate and emit through bursts alone.
    p.rateOverTime = 0.0f;
    p.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    p.shape = engine::ParticleSystem::ShapeType::Sphere;
    p.colorOverLifetimeEnabled = true;
    return p;
}

}  // namespace

engine::ParticleSystem& BuildPlanetDeathEffect(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("PlanetDeath");
    // Molten fire pouring out of the crust for as long as the planet shakes apart.
    engine::ParticleSystem& fire = Quiet(root);
    // The duration limits emission, not life: a plume born at 4.2 seconds can last 1.8 more, so
    // the fire needs about 6 seconds to clear.
    fire.duration = 4.2f;
    fire.rateOverTime = 150.0f;
    fire.shapeRadius = 3.4f;  // most plumes break out above the crust
    fire.startLifetime = {0.8f, 1.8f};
    fire.startSpeed = {1.0f, 4.0f};
    fire.startSize = {0.6f, 1.7f};
    fire.startColor = engine::Color{1.0f, 0.55f, 0.15f, 1.0f};
    fire.startColorB = engine::Color{1.0f, 0.85f, 0.45f, 1.0f};
    fire.randomBetweenColors = true;
    fire.damping = 0.35f;
    fire.endSizeMultiplier = 2.2f;
    // Keys hold the value first, then the share of the lifetime: a plume living 1 second fades in
    // over its first 0.1 second, dims to 0.8 at 0.6 and is gone at 1, so it neither pops in nor
    // cuts off.
    fire.colorOverLifetime.SetKeys({{engine::Color{1.0f, 1.0f, 1.0f, 1}, 0.0f},
                                    {engine::Color{1.0f, 0.45f, 0.2f, 1}, 0.5f},
                                    {engine::Color{0.35f, 0.1f, 0.08f, 1}, 1.0f}},
                                   {{0.0f, 0.0f}, {1.0f, 0.1f}, {0.8f, 0.6f}, {0.0f, 1.0f}});
    fire.SetSharedMaterial(GlowMaterial("PlanetFire"));
    fire.sortingOrder = 20;

    // Hot sparks flung out through the whole death, and a last flash of them at the end.
    engine::GameObject& sparksObject = root.CreateChild("Sparks");
    engine::ParticleSystem& sparks = Quiet(sparksObject);
    sparks.duration = 4.2f;
    sparks.rateOverTime = 55.0f;
    // The burst time must stay below the 4.2-second duration. It comes 0.05 seconds before the
    // flash, on top of the steady 55 a second.
    sparks.bursts = {{3.9f, 160, 200, 1, 1.0f}};
    sparks.shapeRadius = 2.9f;
    sparks.startLifetime = {0.6f, 1.6f};
    sparks.startSpeed = {6.0f, 16.0f};
    sparks.startSize = {0.08f, 0.2f};
    sparks.velocityStretch = 0.08f;
    sparks.damping = 0.6f;
    sparks.startColor = engine::Color{1.0f, 0.92f, 0.7f, 1.0f};
    sparks.colorOverLifetime.SetKeys(
        {{engine::Color{1.0f}, 0.0f}, {engine::Color{1.0f, 0.5f, 0.2f, 1}, 1.0f}},
        {{1.0f, 0.0f}, {0.0f, 1.0f}});
    sparks.SetSharedMaterial(GlowMaterial("PlanetSparks"));
    sparks.sortingOrder = 21;

    // The blinding flash in which the planet vanishes.
    engine::GameObject& flashObject = root.CreateChild("Flash");
    engine::ParticleSystem& flash = Quiet(flashObject);
    flash.duration = 4.2f;
    flash.shape = engine::ParticleSystem::ShapeType::Point;
    flash.bursts = {{3.95f, 3, 3, 1, 1.0f}};
    flash.startLifetime = {0.7f, 1.0f};
    // Sprites born on one point with no speed stay stacked, so their light adds up, while the
    // largest grows to 13 x 2.4 = 31.2.
    flash.startSpeed = 0.0f;
    flash.startSize = {9.0f, 13.0f};
    flash.endSizeMultiplier = 2.4f;
    flash.startColor = engine::Color{1.0f, 0.9f, 0.75f, 1.0f};
    flash.colorOverLifetime.SetKeys(
        {{engine::Color{1.0f}, 0.0f}, {engine::Color{1.0f, 0.55f, 0.3f, 1}, 1.0f}},
        {{1.0f, 0.0f}, {0.0f, 1.0f}});
    flash.SetSharedMaterial(GlowMaterial("PlanetFlash"));
    flash.sortingOrder = 23;
    flashObject.AddComponent<FlashParticles>();
    return fire;
}

engine::ParticleSystem& BuildFieldClearEffect(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("FieldClear");
    // A ring of pale-blue light racing out from the planet across the whole field.
    engine::ParticleSystem& wave = Quiet(root);
    wave.duration = 1.5f;
    wave.shape = engine::ParticleSystem::ShapeType::Circle;
    wave.shapeRadius = 3.2f;
    wave.bursts = {{0.0f, 260, 260, 1, 1.0f}, {0.12f, 160, 160, 1, 1.0f}};
    wave.startLifetime = {1.1f, 1.4f};
    // Speed and lifetime set the reach together: with no damping set here, the ring travels from
    // 17 x 1.1 = 18.7 to 20 x 1.4 = 28 units beyond its starting radius of 3.2.
    wave.startSpeed = {17.0f, 20.0f};
    wave.startSize = {0.5f, 0.9f};
    wave.velocityStretch = 0.05f;
    wave.startColor = engine::Color{0.55f, 0.85f, 1.0f, 1.0f};
    wave.startColorB = engine::Color{0.9f, 0.97f, 1.0f, 1.0f};
    wave.randomBetweenColors = true;
    wave.colorOverLifetime.SetKeys(
        {{engine::Color{1.0f}, 0.0f}, {engine::Color{0.4f, 0.7f, 1.0f, 1}, 1.0f}},
        {{1.0f, 0.0f}, {0.7f, 0.5f}, {0.0f, 1.0f}});
    wave.SetSharedMaterial(GlowMaterial("FieldClearWave"));
    wave.sortingOrder = 22;
    return wave;
}

}  // namespace game
