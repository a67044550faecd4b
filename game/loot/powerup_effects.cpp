/*
 * Assembles the particle systems and lines of the powerups in code. The shared pieces are Waiting,
 * which sets up a system that does not start by itself, and Bursting, which adds one outburst to
 * it; callers then change single fields. Bolt fills in a BoltEffect, while DamageBuff and
 * GammaBomb return a pair of systems whose further layers are children. Durations, lifetimes,
 * counts and particle limits depend on each other and on the powerup coroutines, so a change to
 * one has to be followed through.
 */
#include "game/loot/powerup_effects.hpp"

#include <memory>
#include <string>

#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/defences/beam_models.hpp"
#include "game/fleet/fleet_look.hpp"
#include "game/loot/bolt_effect.hpp"
#include "game/shell/flash_particles.hpp"

namespace game::powerup_effects {

namespace {

using engine::Color;
using engine::Vec3;
using PS = engine::ParticleSystem;

constexpr float kBeamLength = 30.0f;
// The beam's root glow sits just outside the planet's surface, under ship 0.
constexpr float kRootGlow = 0.9f;

Color WithAlpha(Color c, float a) {
    return Color{c.r, c.g, c.b, a};
}

engine::MaterialPtr SoftGlow(const std::string& name, float brightness) {
    engine::MaterialPtr m =
        fleet_look::GlowMaterial(name, Color{brightness, brightness, brightness, 1.0f});
    m->SetMainTexture(engine::gen::RadialGlow(64, 2.0f));
    return m;
}

// Finds the holder or builds it, so effects that name the same path share one object. The path
// must be parent/name, or the lookup would miss and each call would make another holder.
// DamageBuff and GammaBomb both use Effects/Powerups: whichever comes first creates it, the other
// finds it.
engine::GameObject& Group(engine::Scene& scene, const char* path, const char* parent,
                          const char* name) {
    if (engine::GameObject* o = scene.Find(path)) return *o;
    engine::GameObject* holder = scene.Find(parent);
    if (!holder) holder = &scene.CreateObject(parent);
    engine::GameObject& o = holder->CreateChild(name);
    return o;
}

// A system that waits to be played, in world space, fading over its life.
PS& Waiting(engine::GameObject& o, Color colour, const std::string& material, float brightness) {
    auto& p = o.AddComponent<PS>();
    p.Stop(false, true);
    p.playOnAwake = false;
    p.looping = false;
    p.rateOverTime = 0.0f;
    p.simulationSpace = PS::SimulationSpace::World;
    p.startColor = colour;
    // Particles start between the given colour and white; callers that want another mix overwrite
    // startColorB.
    p.startColorB = Color{1.0f};
    p.randomBetweenColors = true;
    p.colorOverLifetimeEnabled = true;
    // The alpha rises from 0 to 1 in the first tenth of the life and falls to 0 at its end, so
    // particles neither pop in nor vanish abruptly.
    p.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {colour, 1.0f}},
                                {{0.0f, 0.0f}, {1.0f, 0.1f}, {0.0f, 1.0f}});
    p.SetSharedMaterial(SoftGlow(material, brightness));
    p.sortingOrder = 20;
    return p;
}

// One outburst of particles: how long the system runs, how many, from what shape, how fast,
// how long they live and how big they are.
struct Burst {
    float duration;
    int minCount, maxCount;
    PS::ShapeType shape;
    float radius;
    engine::FloatRange speed, lifetime, size;
    float stretch = 0.0f;
    float damping = 0.0f;
};

PS& Bursting(engine::GameObject& o, Color colour, const std::string& material, float brightness,
             const Burst& b) {
    PS& p = Waiting(o, colour, material, brightness);
    p.duration = b.duration;
    p.bursts = {engine::ParticleBurst{0.0f, b.minCount, b.maxCount, 1, 1.0f}};
    p.shape = b.shape;
    p.shapeRadius = b.radius;
    p.startSpeed = b.speed;
    p.startLifetime = b.lifetime;
    p.startSize = b.size;
    p.velocityStretch = b.stretch;
    p.damping = b.damping;
    // Room for the largest burst plus a quarter and 2: 26 particles give 26 + 6 + 2 = 34. A caller
    // adding further bursts has to raise it.
    p.maxParticles = b.maxCount + b.maxCount / 4 + 2;
    return p;
}

engine::LineRenderer& BeamLine(engine::GameObject& beam, const char* name, float width, Color start,
                               Color end, float brightness, int points) {
    engine::GameObject& o = fleet_look::EffectChild(beam, name, Vec3{0.0f});
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = width;
    std::vector<Vec3> along;
    // Spaces the points evenly from 0 to kBeamLength: 2 points give 0 and 30, while 24 points lie
    // 30 / 23, about 1.3, apart. The count must be at least 2, because the spacing divides by
    // points - 1.
    for (int i = 0; i < points; ++i)
        along.push_back(Vec3{0.0f, kBeamLength * static_cast<float>(i) / (points - 1), 0.0f});
    line.SetPositions(std::move(along));
    line.SetColors(start, end);
    line.SetSharedMaterial(beam_models::BeamMaterial(std::string("Bolt") + name,
                                                     Color{brightness, brightness, brightness, 1}));
    line.sortingOrder = 24;
    return line;
}

// Two streams of sparks a little off the beam's axis; turning the pair about the axis winds
// them into a helix along it.
PS& Swirl(engine::GameObject& root, const char* name, Color colour, float offset) {
    engine::GameObject& o = fleet_look::EffectChild(root, name, Vec3{0.0f, kRootGlow, 0.0f});
    // The parent emits nothing itself; it is the one handle for the two streams beneath it.
    auto& group = o.AddComponent<PS>();
    group.Stop(false, true);
    group.playOnAwake = false;
    group.rateOverTime = 0.0f;
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject& e =
            fleet_look::EffectChild(o, side < 0 ? "A" : "B", Vec3{side * offset, 0.0f, 0.0f});
        // Turns the cone's forward direction onto the y axis, along which the beam runs.
        e.transform().SetLocalRotation(engine::FromToRotation(engine::kForward, engine::kUp));
        PS& stream = Waiting(e, colour, "BoltSwirl", 1.8f);
        stream.looping = true;
        stream.duration = 1.0f;
        stream.rateOverTime = 45.0f;
        stream.shape = PS::ShapeType::Cone;
        stream.coneAngle = 2.0f;
        stream.shapeRadius = 0.03f;
        stream.startSpeed = engine::FloatRange{14.0f, 20.0f};
        stream.startLifetime = engine::FloatRange{1.2f, 1.6f};
        stream.startSize = engine::FloatRange{0.07f, 0.14f};
        stream.velocityStretch = 0.04f;
        // At 45 a second and at most 1.6 seconds of life, about 72 sparks live at once, below this
        // limit.
        stream.maxParticles = 90;
    }
    return group;
}

// Sparks flung off where the beam meets an enemy, over a flash.
void DressBoltHit(engine::GameObject& o, Color colour) {
    o.tag = "Effect";
    PS& sparks = Bursting(
        o, colour, "BoltHitSparks", 2.0f,
        {0.4f, 18, 26, PS::ShapeType::Sphere, 0.1f, {3.0f, 9.0f}, {0.12f, 0.32f}, {0.04f, 0.09f}});
    sparks.velocityStretch = 0.07f;
    sparks.damping = 0.5f;
    beam_models::AddFlash(o, "Flash", colour, 1.2f);
}

// The lambda keeps its own copy of the colour, since it may run long after this call has returned.
engine::Prefab BoltHit(Color colour) {
    return engine::Prefab{"BoltHit", [colour](engine::GameObject& o) { DressBoltHit(o, colour); }};
}

}  // namespace

// Builds the beam's parts under one root and stores them in the BoltEffect, which the powerup
// switches on and off. They run along the root's y axis; the lines start at its origin, the
// particles kRootGlow further up.
BoltEffect& Bolt(engine::Scene& scene, engine::Transform& fleet, Color colour) {
    engine::GameObject& temp = Group(scene, "Effects/Temp", "Effects", "Temp");
    engine::GameObject& root = temp.CreateChild("Bolt");
    root.tag = "Effect";
    auto& bolt = root.AddComponent<BoltEffect>();
    bolt.fleet = &fleet.gameObject();

    engine::GameObject& beam = fleet_look::EffectChild(root, "Beam", Vec3{0.0f});
    bolt.gobHolder = &beam;
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Three lines lie over each other, from the wide, dim glow to the thin, bright core, each
    // fainter at its far end.
    bolt.lineGlow =
        &BeamLine(beam, "Glow", 0.5f, WithAlpha(colour, 0.55f), WithAlpha(colour, 0.0f), 1.3f, 2);
    bolt.lineMain = &BeamLine(beam, "Main", 0.22f, colour, WithAlpha(colour, 0.15f), 2.2f, 24);
    bolt.lineCore = &BeamLine(beam, "Core", 0.07f, white, WithAlpha(colour, 0.3f), 3.0f, 2);

    bolt.prtSwirl1 = &Swirl(root, "Swirl1", colour, 0.22f);
    bolt.prtSwirl2 = &Swirl(root, "Swirl2", Color{0.85f, 0.95f, 1.0f, 1.0f}, 0.34f);
    engine::GameObject& core =
        fleet_look::EffectChild(root, "CoreGlow", Vec3{0.0f, kRootGlow, 0.0f});
    PS& coreGlow = beam_models::AddGlowCore(core, "Glow", colour, 1.4f);
    coreGlow.Stop(false, true);
    coreGlow.playOnAwake = false;
    bolt.prtCore = &coreGlow;

    engine::GameObject& pulseObject =
        fleet_look::EffectChild(root, "Pulse", Vec3{0.0f, kRootGlow, 0.0f});
    pulseObject.transform().SetLocalRotation(engine::FromToRotation(engine::kForward, engine::kUp));
    PS& pulse = Waiting(pulseObject, white, "BoltPulse", 2.4f);
    pulse.looping = true;
    pulse.duration = 1.0f;
    pulse.bursts = {engine::ParticleBurst{0.0f, 3, 3, 0, 0.3f}};
    pulse.shape = PS::ShapeType::Cone;
    pulse.coneAngle = 0.0f;
    pulse.shapeRadius = 0.01f;
    // Over a life of 1 second these speeds carry a pulse 26 to 30 units, close to the beam's
    // length of 30.
    pulse.startSpeed = engine::FloatRange{26.0f, 30.0f};
    pulse.startLifetime = engine::FloatRange{1.0f};
    pulse.startSize = engine::FloatRange{0.35f, 0.55f};
    pulse.endSizeMultiplier = 0.4f;
    pulse.maxParticles = 30;
    bolt.prtPulse = &pulse;

    bolt.hitEffectPrefab = BoltHit(colour);
    // A sibling of the root, so hits placed here do not follow the beam as it turns.
    bolt.effectHolder = &temp.CreateChild("BoltHits");
    return bolt;
}

// The pair is in playing order: pow_DamBuff plays first as it starts and second as it ends.
Pair DamageBuff(engine::Scene& scene, Color colour) {
    engine::GameObject& holder = Group(scene, "Effects/Powerups", "Effects", "Powerups");
    // Flames burst off the whole surface, with a ring of heat rolling outwards.
    engine::GameObject& flareObject = holder.CreateChild("BuffFlare");
    PS& flare = Bursting(
        flareObject, colour, "BuffFlare", 1.8f,
        {1.5f, 160, 200, PS::ShapeType::Sphere, 2.0f, {3.0f, 9.0f}, {0.5f, 1.3f}, {0.15f, 0.4f}});
    flare.velocityStretch = 0.05f;
    flare.damping = 0.6f;
    // Hangs under the flare because the pair has one system for each moment; the ring is reached
    // through its parent.
    engine::GameObject& ringObject = flareObject.CreateChild("Ring");
    Bursting(
        ringObject, Color{1.0f, 0.8f, 0.4f, 1.0f}, "BuffRing", 1.6f,
        {1.5f, 140, 140, PS::ShapeType::Circle, 2.1f, {7.0f, 8.0f}, {0.6f, 0.8f}, {0.3f, 0.5f}});

    // Embers drifting off the planet as it cools.
    engine::GameObject& embersObject = holder.CreateChild("BuffEmbers");
    PS& embers = Bursting(
        embersObject, Color{0.6f, 0.25f, 0.1f, 1.0f}, "BuffEmbers", 1.2f,
        {2.0f, 70, 90, PS::ShapeType::Sphere, 2.0f, {0.4f, 1.8f}, {1.0f, 2.0f}, {0.08f, 0.22f}});
    // Replaces the white set by Waiting, so embers range from dull red to the kind's colour.
    embers.startColorB = colour;
    return {flare, embers};
}

Pair GammaBomb(engine::Scene& scene, Color colour) {
    engine::GameObject& holder = Group(scene, "Effects/Powerups", "Effects", "Powerups");
    // Has to match pow_GammaBomb::kChargeSeconds. The coroutine plays both systems of the pair at
    // its start, and the ring and flash wait this long so that they appear as the enemies are
    // destroyed.
    constexpr float kCharge = 3.0f;
    // Light from the whole field drawn into the planet while the bomb charges.
    engine::GameObject& gatherObject = holder.CreateChild("GammaGather");
    PS& gather = Waiting(gatherObject, colour, "GammaGather", 1.8f);
    gather.duration = kCharge;
    gather.rateOverTime = 150.0f;
    gather.shape = PS::ShapeType::Circle;
    gather.shapeRadius = 13.0f;
    // Negative speed moves the particles inwards from the circle. The fastest and longest-lived
    // cover 5.5 × 2.4 = 13.2, just past the radius of 13; the slowest and shortest-lived end after
    // 4 × 1.6 = 6.4.
    gather.startSpeed = engine::FloatRange{-5.5f, -4.0f};
    gather.startLifetime = engine::FloatRange{1.6f, 2.4f};
    gather.startSize = engine::FloatRange{0.08f, 0.2f};
    gather.velocityStretch = 0.05f;
    gather.maxParticles = 400;
    engine::GameObject& swellObject = gatherObject.CreateChild("Swell");
    PS& swell = Waiting(swellObject, colour, "GammaSwell", 0.8f);
    swell.startColorB = colour;
    swell.duration = kCharge;
    swell.rateOverTime = 10.0f;
    swell.shape = PS::ShapeType::Point;
    swell.startSpeed = engine::FloatRange{0.0f};
    swell.startLifetime = engine::FloatRange{0.8f};
    swell.startSize = engine::FloatRange{1.8f, 2.4f};
    swell.endSizeMultiplier = 1.5f;
    swell.maxParticles = 16;

    // As it fires: a blinding green flash and a ring sweeping past the edge of the field.
    engine::GameObject& ringObject = holder.CreateChild("GammaRing");
    PS& ring = Bursting(
        ringObject, colour, "GammaRing", 2.2f,
        {2.0f, 320, 320, PS::ShapeType::Circle, 2.2f, {17.0f, 23.0f}, {1.1f, 1.5f}, {0.4f, 0.8f}});
    ring.velocityStretch = 0.05f;
    ring.startDelay = kCharge;
    ring.bursts.push_back(engine::ParticleBurst{0.1f, 200, 200, 1, 1.0f});
    // The second wave starts 0.1 seconds after the first, so both are alive together: 320 + 200 =
    // 520, more than the 402 that Bursting allowed for one.
    ring.maxParticles = 540;
    engine::GameObject& flashObject = ringObject.CreateChild("Flash");
    PS& flash =
        Bursting(flashObject, Color{0.75f, 1.0f, 0.65f, 1.0f}, "GammaFlash", 1.2f,
                 {1.5f, 3, 3, PS::ShapeType::Point, 0.0f, {0.0f}, {0.6f, 0.9f}, {6.0f, 8.0f}});
    flash.startColorB = colour;
    flash.startDelay = kCharge;
    flash.endSizeMultiplier = 2.0f;
    flashObject.AddComponent<FlashParticles>();
    return {gather, ring};
}

}  // namespace game::powerup_effects
