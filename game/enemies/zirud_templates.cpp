/*
 * Builds the object trees of the boss and of its rods in code, as prefabs whose functions add
 * children and components to the root they are given. Lengths that must meet, such as the rod's
 * tip, its laser, its trigger volume and the guide line, come from the same few values, so a
 * change to the model's half length or to the ring's radius carries through. Components are wired
 * to one another here by reference, while the boss's prefab holds the rod's for later use.
 */
#include "game/enemies/zirud_templates.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/layers.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/bullet_templates.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/enemies/enm_zirud.hpp"
#include "game/enemies/zirud_models.hpp"
#include "game/enemies/zirud_rod.hpp"
#include "game/enemies/zirud_rod_beam.hpp"
#include "game/enemies/zirud_wing.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game {

namespace {

using enemy_look::At;
using engine::Color;
using engine::Vec3;

const Color kBeamHot{0.75f, 1.0f, 0.7f, 1.0f};
const Color kBeamEdge{0.2f, 1.0f, 0.35f, 0.9f};

// The line starts with no width and both points at its own origin, so it shows nothing until it is
// given a width and an end. The guide line gets both in this file; the rod's laser gets neither
// and the main laser just its end, so their width has to come from the code that fires them.
engine::LineRenderer& AddBeamLine(engine::GameObject& o, Color start, Color end, float glow) {
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = 0.0f;
    line.SetPositions({Vec3{0.0f}, Vec3{0.0f}});
    line.SetColors(start, end);
    line.SetSharedMaterial(enemy_look::GlowMaterial("ZirudBeam", Color{glow, glow, glow, 1.0f}));
    return line;
}

// The lit rod's mark: a hot halo and embers circling its core.
engine::GameObject& AddLitGlow(engine::GameObject& rod) {
    engine::GameObject& o = enemy_look::EffectChild(rod, "LitGlow", Vec3{0.0f});
    auto& halo = o.AddComponent<engine::SpriteRenderer>();
    halo.faceCamera = true;
    halo.size = engine::Vec2{1.8f};
    halo.color = Color{1.0f, 0.35f, 0.2f, 0.75f};
    halo.SetSharedMaterial(enemy_look::GlowMaterial("ZirudLitRod", Color{1.6f, 1.6f, 1.6f, 1.0f}));
    auto& embers = o.AddComponent<engine::ParticleSystem>();
    embers.rateOverTime = 30.0f;
    embers.shape = engine::ParticleSystem::ShapeType::Sphere;
    embers.shapeRadius = 0.35f;
    embers.startLifetime = engine::FloatRange{0.4f, 0.8f};
    embers.startSpeed = engine::FloatRange{0.2f, 0.6f};
    embers.startSize = engine::FloatRange{0.06f, 0.12f};
    embers.startColor = Color{1.0f, 0.8f, 0.3f, 1.0f};
    embers.startColorB = Color{1.0f, 0.25f, 0.15f, 1.0f};
    embers.randomBetweenColors = true;
    // In world space the embers stay where they were emitted while the rod moves on, so a circling
    // rod trails them.
    embers.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // Room to spare: 30 a second living at most 0.8 s makes about 24 alive at once.
    embers.maxParticles = 40;
    embers.SetSharedMaterial(
        enemy_look::GlowMaterial("ZirudLitEmbers", Color{1.6f, 1.6f, 1.6f, 1.0f}));
    // Built inactive, so a new rod looks unlit until the object held in litGlow is activated.
    o.SetActive(false);
    return o;
}

}  // namespace

engine::Prefab ZirudRodTemplate() {
    return {
        "ZirudRod", [](engine::GameObject& root) {
            root.name = "ZirudRod";
            // Rods are seen from afar on the ring: the model is drawn larger than authored.
            constexpr float kRodSize = 1.6f;
            // Distance from the rod's centre to its drawn tip, in the root's units. The 1.6 scale
            // sits on the Spin child alone, so whatever hangs on the root (body, laser, beam)
            // needs it multiplied in here to line up with the model.
            const float tip = At(Vec3{0, 0, zirud_models::kRodHalfLength}).z * kRodSize;
            // The body takes bullets while the rod is unlit; lit, only the core does.
            auto& body = root.AddComponent<engine::CapsuleCollider>();
            body.axis = engine::CapsuleCollider::Axis::Z;
            body.radius = At(Vec3{0.09f}).x * kRodSize;
            // The capsule is centred on the root, so twice the tip distance covers the model from
            // end to end.
            body.height = tip * 2.0f;
            body.isTrigger = true;
            auto& core = root.AddComponent<engine::SphereCollider>();
            core.radius = 0.4f;
            core.isTrigger = true;
            auto& rod = root.AddComponent<ZirudRod>();
            rod.possibleNames = {"Zirud's Rod"};
            rod.fxLaserFire = "zirud_rod_laser";

            // The model turns and is scaled on a child of its own, which leaves the colliders,
            // laser and beam on the root untouched by either.
            engine::GameObject& spin = root.CreateChild("Spin");
            auto& turn = spin.AddComponent<ConstantRotate>();
            turn.m_update = Vec3{0.0f, 0.0f, 140.0f};
            spin.transform().SetLocalScale(Vec3{kRodSize});
            enemy_look::AddHullMesh(spin.CreateChild("Body"), zirud_models::RodParts(), "ZirudRod");
            enemy_look::AddGlowDot(root, Vec3{0.0f}, Color{0.4f, 1.0f, 0.55f, 0.7f}, 0.6f);
            rod.litGlow = AddLitGlow(root);

            engine::GameObject& laser = enemy_look::EffectChild(root, "Laser", Vec3{0.0f});
            // The line works in local space, so with the object at the tip its first point, the
            // origin, is where the laser leaves the rod.
            laser.transform().SetLocalPosition(Vec3{0.0f, 0.0f, tip});
            rod.fireEffect = AddBeamLine(laser, kBeamHot, kBeamEdge, 2.2f);
            rod.partHit = enemy_look::AddSparks(root, "LaserHit", Color{0.85f, 1.0f, 0.7f, 1.0f},
                                                Color{0.2f, 1.0f, 0.3f, 1.0f}, 22, 2.8f, 0.08f);

            // The beam reaches from the tip past the fleet's ring to the planet.
            engine::GameObject& beamObject = enemy_look::EffectChild(root, "Beam", Vec3{0.0f});
            beamObject.layer = kLayerRodBeams;
            // Distance from the rod's centre to the planet's surface: the ring's radius less the
            // planet's.
            const float reach = ZirudRod::orbitDist - kHomePlanetRadius;
            auto& volume = beamObject.AddComponent<engine::CapsuleCollider>();
            volume.axis = engine::CapsuleCollider::Axis::Z;
            volume.radius = 0.1f;
            // Height and centre together span the stretch from tip to reach: with a tip of 1 and a
            // reach of 9, the height is 8 and the centre lies at 5.
            volume.height = reach - tip;
            volume.center = Vec3{0.0f, 0.0f, (reach + tip) * 0.5f};
            volume.isTrigger = true;
            auto& beam = beamObject.AddComponent<ZirudRodBeam>();
            beam.volume = volume;
            engine::LineRenderer& guide = AddBeamLine(beamObject, Color{0.45f, 1.0f, 0.55f, 0.55f},
                                                      Color{0.3f, 1.0f, 0.4f, 0.15f}, 1.2f);
            guide.startWidth = guide.endWidth = 0.05f;
            // The guide runs along the same stretch as the trigger. SetGuideLength needs these two
            // points: it reads the first and moves the second.
            guide.SetPositions({Vec3{0.0f, 0.0f, tip}, Vec3{0.0f, 0.0f, reach}});
            beam.guide = guide;
        }};
}

engine::Prefab ZirudTemplate() {
    return {"Zirud", [](engine::GameObject& root) {
                root.name = "Zirud";
                auto& zirud = root.AddComponent<Enm_Zirud>();
                zirud.possibleNames = {"Zirud the Measurer"};
                zirud.rodPrefab = ZirudRodTemplate();
                zirud.sfxRodRelease = "rod_release";
                zirud.sfxRodActive = "rod_active";
                zirud.fxLaserFire = "zirud_main_laser";

                // The main laser comes first: the boss takes the first line it finds.
                const Vec3 nose{0, 0, zirud_models::kHullNose};
                engine::GameObject& muzzle = enemy_look::EffectChild(root, "LaserMuzzle", nose);
                engine::LineRenderer& laser =
                    AddBeamLine(muzzle, Color{0.9f, 1.0f, 0.85f, 1.0f}, kBeamEdge, 2.6f);
                // The muzzle already sits ahead of the boss's centre, so its offset is taken off
                // along with the planet's radius. With an orbit of 20, a nose at 2 and a radius of
                // 5, the line would be 13 long and end at the surface.
                laser.SetPositions(
                    {Vec3{0.0f}, Vec3{0.0f, 0.0f, kBossOrbit - At(nose).z - kHomePlanetRadius}});
                enemy_look::AddGlowDot(muzzle, Vec3{0.0f}, Color{0.5f, 1.0f, 0.5f, 0.8f}, 0.45f);

                enemy_look::AddHullMesh(root.CreateChild("Hull"), zirud_models::HullParts(),
                                        "ZirudHull");
                // A separate child, so that the ring turns about y while the hull keeps still.
                engine::GameObject& halo = root.CreateChild("Halo");
                halo.AddComponent<ConstantRotate>().m_update = Vec3{0.0f, 9.0f, 0.0f};
                enemy_look::AddHullMesh(halo, zirud_models::HaloParts(), "ZirudHalo");
                enemy_look::AddGlowDot(root, Vec3{0, 0.3f, 0.34f}, Color{0.45f, 1.0f, 0.4f, 1.0f},
                                       0.5f);
                for (const float side : {-0.24f, 0.24f})
                    enemy_look::AddFlame(root, Vec3{side, 0, -0.8f}, Color{0.5f, 1.0f, 0.6f, 0.8f},
                                         0.22f);

                engine::GameObject& gun = root.CreateChild("Gun");
                // It has to share the object with ZirudWing, whose CustomAwake looks for the audio
                // source on its own object.
                gun.AddComponent<engine::AudioSource>();
                auto& wing = gun.AddComponent<ZirudWing>();
                wing.bulletType = enemy_bullets::ZirudBolt();
                wing.fireSound = SoundRef("zirud_gun");
                wing.gunPort = enemy_look::EffectChild(root, "GunPort", Vec3{0, 0.1f, 0.9f});

                engine::GameObject& release = root.CreateChild("RodFirePoint");
                // Above the centre and towards the tail, at the opposite end from the main laser.
                release.transform().SetLocalPosition(At(Vec3{0, 0.16f, -0.7f}));
                zirud.rodFirePoint = release;
            }};
}

}  // namespace game
