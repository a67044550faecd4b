/*
 * Builds the glowing parts of the energy structures: each Add function creates a child under the
 * caller's object, sets up a line renderer or particle system on it and returns that for the
 * caller to drive. Particle effects get one material per effect from Shared, in a neutral white,
 * so a structure's colour comes from its particles. Beams use BeamMaterial, which adds the
 * cross-section painted by BeamProfile. Both keep materials in static maps by name, so objects
 * share them and a change to one material shows on every user.
 */
#include "game/defences/beam_models.hpp"

#include <cmath>
#include <map>
#include <memory>

#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/gun_models.hpp"

namespace game::beam_models {

namespace {

using engine::Color;
using PS = engine::ParticleSystem;

// Across a beam (v runs from one edge to the other): a hot narrow core in a wide soft glow.
engine::TexturePtr BeamProfile() {
    static const engine::TexturePtr texture = [] {
        constexpr int kAcross = 32;
        auto t = std::make_shared<engine::Texture2D>(4, kAcross, "BeamProfile");
        t->filter = engine::Texture2D::Filter::Linear;
        // Keeps linear filtering at one edge from mixing in the opposite edge.
        t->wrap = engine::Texture2D::Wrap::Clamp;
        for (int y = 0; y < kAcross; ++y) {
            // Distance from the beam's middle: about 0.03 in the two middle rows, 0.97 in the
            // outermost.
            const float d = std::abs((static_cast<float>(y) + 0.5f) / kAcross * 2.0f - 1.0f);
            const float core = std::exp(-d * d * 40.0f);
            const float halo = std::pow(1.0f - d, 2.0f) * 0.55f;
            // Core and halo together pass 1 near the middle (about 0.96 + 0.52), hence the cap.
            // Halfway out the core is practically gone and the halo gives 0.14.
            const float v = std::min(1.0f, core + halo);
            for (int x = 0; x < 4; ++x) t->SetPixel(x, y, Color{v, v, v, v});
        }
        return t;
    }();
    return texture;
}

engine::MaterialPtr Shared(const std::string& name, Color color) {
    static std::map<std::string, engine::MaterialPtr> cache;
    // A new name inserts an empty pointer, which marks the first request. The colour counts on
    // that request alone; later calls with the same name get the first one's material whatever
    // they pass.
    engine::MaterialPtr& m = cache[name];
    if (!m) m = gun_models::GlowMaterial(name, color);
    return m;
}

PS& NewSystem(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition) {
    engine::GameObject& o = gun_models::EffectChild(parent, name, localPosition);
    return o.AddComponent<PS>();
}

}  // namespace

engine::MaterialPtr BeamMaterial(const std::string& name, Color color) {
    // Separate from the map in Shared, because these materials also carry the profile texture.
    // Here too the first colour for a name stays.
    static std::map<std::string, engine::MaterialPtr> cache;
    engine::MaterialPtr& m = cache[name];
    if (!m) {
        m = gun_models::GlowMaterial(name, color);
        m->SetMainTexture(BeamProfile());
    }
    return m;
}

engine::LineRenderer& AddBeam(engine::GameObject& parent, const std::string& name,
                              engine::Vec3 localPosition, Color core, Color edge,
                              float brightness) {
    engine::GameObject& o = gun_models::EffectChild(parent, name, localPosition);
    auto& beam = o.AddComponent<engine::LineRenderer>();
    beam.useWorldSpace = false;
    beam.startWidth = beam.endWidth = 0.0f;
    // Both points start at the origin, so the owner has to set an end point as well as a width
    // before anything shows.
    beam.SetPositions({engine::Vec3{0.0f}, engine::Vec3{0.0f}});
    beam.SetColors(core, edge);
    // The material carries just the brightness, the line the colours. Beams of the same name share
    // it, so they also share the brightness of the first one added.
    beam.SetSharedMaterial(
        BeamMaterial("Beam " + name, Color{brightness, brightness, brightness, 1.0f}));
    beam.sortingOrder = 6;
    return beam;
}

PS& AddCrackle(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition,
               const CrackleLook& look) {
    PS& arcs = NewSystem(parent, name, localPosition);
    arcs.playOnAwake = look.playOnAwake;
    arcs.rateOverTime = look.rate;
    arcs.shape = PS::ShapeType::Sphere;
    arcs.shapeRadius = look.radius;
    arcs.startLifetime = engine::FloatRange{0.05f, 0.13f};
    // With the default reach of 1 and the longest life of 0.13 s, an arc gets about 0.13 units
    // far.
    arcs.startSpeed = engine::FloatRange{look.reach * 0.4f, look.reach};
    arcs.startSize = engine::FloatRange{look.size * 0.5f, look.size};
    arcs.velocityStretch = 0.09f;
    arcs.startColor = look.a;
    arcs.startColorB = look.b;
    arcs.randomBetweenColors = true;
    arcs.colorOverLifetimeEnabled = true;
    // Alpha stays full for 60 % of the life, then drops to 0, so arcs snap out rather than fade
    // slowly.
    arcs.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {look.b, 1.0f}},
                                   {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
    // Room for the sparks alive at once, rate × 0.13 at most, plus a reserve: the default rate of
    // 50 keeps about 6.5 alive and allows 13.
    arcs.maxParticles = static_cast<int>(look.rate * 0.15f) + 6;
    arcs.SetSharedMaterial(Shared("StructureCrackle", Color{1.8f, 1.8f, 1.8f, 1.0f}));
    return arcs;
}

PS& AddConverge(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition,
                Color color, float radius) {
    // Speed and lifetime both derive from this, so changing it alters the pace and not the
    // distance. For a radius of 0.32 the speeds are 0.8 to 1 and the lives 0.272 to 0.32 s: a
    // spark travels 0.22 to 0.32, and one from the rim does not overshoot the centre.
    constexpr float kLife = 0.32f;
    PS& gather = NewSystem(parent, name, localPosition);
    gather.playOnAwake = false;
    gather.rateOverTime = 45.0f;
    gather.shape = PS::ShapeType::Circle;
    gather.shapeRadius = radius;
    // Inwards: a spark from the rim reaches the centre as it dies.
    gather.startSpeed = engine::FloatRange{-radius / kLife, -radius / kLife * 0.8f};
    gather.startLifetime = engine::FloatRange{kLife * 0.85f, kLife};
    gather.startSize = engine::FloatRange{0.025f, 0.045f};
    gather.endSizeMultiplier = 0.2f;
    gather.velocityStretch = 0.06f;
    gather.startColor = color;
    gather.startColorB = Color{1.0f};
    gather.randomBetweenColors = true;
    gather.colorOverLifetimeEnabled = true;
    // Alpha rises from 0, so sparks do not pop up on the rim, and peaks at 40 % of the life.
    gather.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{1.0f}, 1.0f}},
                                     {{0.0f, 0.0f}, {1.0f, 0.4f}, {0.6f, 1.0f}});
    gather.maxParticles = 24;
    gather.SetSharedMaterial(Shared("StructureConverge", Color{1.6f, 1.6f, 1.6f, 1.0f}));
    return gather;
}

PS& AddGlowCore(engine::GameObject& parent, const std::string& name, Color color, float size) {
    PS& core = NewSystem(parent, name, engine::Vec3{0.0f});
    // Some 11 nearly still particles overlap at any time (70 × 0.16 s), which blends into a steady
    // light and stays below the limit of 16.
    core.rateOverTime = 70.0f;
    core.shape = PS::ShapeType::Point;
    core.startSpeed = engine::FloatRange{0.0f, 0.05f};
    core.startLifetime = engine::FloatRange{0.1f, 0.16f};
    core.startSize = engine::FloatRange{size * 0.75f, size};
    core.startColor = color;
    core.colorOverLifetimeEnabled = true;
    core.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{1.0f}, 1.0f}},
                                   {{0.5f, 0.0f}, {0.9f, 0.3f}, {0.0f, 1.0f}});
    core.endSizeMultiplier = 0.6f;
    core.maxParticles = 16;
    core.SetSharedMaterial(Shared("StructureGlowCore", Color{1.5f, 1.5f, 1.5f, 1.0f}));
    return core;
}

PS& AddFlash(engine::GameObject& parent, const std::string& name, Color color, float size) {
    PS& flash = NewSystem(parent, name, engine::Vec3{0.0f});
    flash.playOnAwake = false;
    flash.looping = false;
    flash.duration = 0.3f;
    // No steady emission: the burst supplies all particles, once per play.
    flash.rateOverTime = 0.0f;
    flash.bursts = {engine::ParticleBurst{0.0f, 2, 2, 1, 1.0f}};
    flash.shape = PS::ShapeType::Point;
    flash.startSpeed = engine::FloatRange{0.0f};
    // The longest life is shorter than the 0.3 s duration, so a flash is gone before its cycle
    // ends.
    flash.startLifetime = engine::FloatRange{0.18f, 0.26f};
    flash.startSize = engine::FloatRange{size * 0.6f, size};
    flash.endSizeMultiplier = 1.8f;
    // In world space a flash stays where it went off, even if its object moves on.
    flash.simulationSpace = PS::SimulationSpace::World;
    flash.startColor = color;
    flash.colorOverLifetimeEnabled = true;
    flash.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {color, 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
    flash.maxParticles = 4;
    flash.SetSharedMaterial(Shared("StructureFlash", Color{1.7f, 1.7f, 1.7f, 1.0f}));
    return flash;
}

}  // namespace game::beam_models
