/*
 * Builds the templates of the four projectiles, each a name with a function that furnishes an
 * empty root. The root carries the trigger collider, the behaviour component and the impact
 * sparks, while the visible body is a child with its own glow. Tracer, photon and missile share
 * the Flyer set-up and then hand their body to the component through obj. The flak pellet is put
 * together separately, because its component takes a rigid body and no speed. The functions only
 * wire things up: launching, homing and hitting are left to the components.
 */
#include "game/defences/gun_projectiles.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/bull_flak.hpp"
#include "game/defences/bull_missile.hpp"
#include "game/defences/bull_photon.hpp"
#include "game/defences/gun_models.hpp"

namespace game::gun_projectiles {

namespace {

using engine::Color;
using engine::Vec3;
using gun_models::Place;
namespace gen = engine::gen;

// As a trigger the sphere reports overlaps without a physical push, so neither the projectile nor
// what it meets is knocked off course by the contact itself.
engine::SphereCollider& Trigger(engine::GameObject& root, float radius) {
    auto& col = root.AddComponent<engine::SphereCollider>();
    col.radius = radius;
    col.isTrigger = true;
    return col;
}

// The ribbon narrows to nothing and fades from alpha 0.9 to 0 over `time` seconds, so its length
// grows with the speed of the object that drags it. The material stays a neutral white, leaving
// the colour to the gradient.
engine::TrailRenderer& Streak(engine::GameObject& o, Color head, Color tail, float width,
                              float time) {
    auto& ribbon = o.AddComponent<engine::TrailRenderer>();
    ribbon.time = time;
    ribbon.startWidth = width;
    ribbon.endWidth = 0.0f;
    ribbon.minVertexDistance = 0.04f;
    ribbon.colorGradient.SetKeys({{head, 0.0f}, {tail, 1.0f}}, {{0.9f, 0.0f}, {0.0f, 1.0f}});
    ribbon.SetSharedMaterial(
        gun_models::GlowMaterial("StructureStreak", Color{1.4f, 1.4f, 1.4f, 1.0f}));
    return ribbon;
}

// The common set-up of the straight flyers: collider, component, sounds, the visible body
// and the impact sparks.
template <typename B>
B& Flyer(engine::GameObject& root, const char* name, float radius, float speed, const char* fire,
         const char* hit, const gun_models::SparkLook& impact) {
    // B must offer col, speed, soundFire, soundHit and partDeath. The collider comes first because
    // the component keeps a pointer to it. The visible body is not made here: each caller builds
    // its own and must set obj afterwards. The sparks hang on the root rather than on that body,
    // so they can still play once the body is switched off.
    root.name = name;
    auto& col = Trigger(root, radius);
    auto& bullet = root.AddComponent<B>();
    bullet.col = &col;
    bullet.speed = speed;
    bullet.soundFire = SoundRef(fire);
    bullet.soundHit = SoundRef(hit);
    bullet.partDeath = gun_models::AddSparks(root, "Impact", impact);
    return bullet;
}

}  // namespace

engine::Prefab MachineGunBullet() {
    return {"MachineGunBullet", [](engine::GameObject& root) {
                // Fast enough to meet a ship crossing the far orbits before it has moved on.
                auto& b = Flyer<Bull_SimpleProjectile>(
                    root, "MachineGunBullet", 0.06f, 8.0f, "machine_gun_shot", "projectile_hit",
                    {Color{1.0f, 0.9f, 0.55f, 1.0f}, Color{1.0f, 0.4f, 0.1f, 1.0f}, 10, 2.6f, 0.05f,
                     0.3f});
                // The capsule stands along Y; 90 degrees about X carries +Y to +Z, so the tracer
                // lies along the line of flight.
                engine::GameObject& body = gun_models::GlowPart(
                    root, "Body", "MachineGunTracer",
                    {Place(gen::Capsule(0.018f, 0.13f, 8, 3), Vec3{0.0f}, Vec3{90.0f, 0.0f, 0.0f})},
                    Color{2.4f, 1.5f, 0.55f, 1.0f});
                // Glow and streak belong to the body instead of the root, so switching the body
                // off takes both with it.
                gun_models::AddGlow(body, "Glow", Vec3{0.0f, 0.0f, 0.03f},
                                       Color{1.0f, 0.6f, 0.25f, 0.7f}, 0.14f);
                Streak(body, Color{1.0f, 0.75f, 0.35f, 1.0f}, Color{1.0f, 0.3f, 0.1f, 1.0f}, 0.03f,
                       0.12f);
                b.obj = &body;
            }};
}

engine::Prefab Photon() {
    return {
        "Photon", [](engine::GameObject& root) {
            // Slow and bright: a ball of light that takes its time and cannot be missed.
            auto& b = Flyer<Bull_Photon>(root, "Photon", 0.1f, 3.5f, "photon_shot", "photon_hit",
                                         {Color{0.7f, 1.0f, 1.0f, 1.0f},
                                          Color{0.15f, 0.45f, 1.0f, 1.0f}, 22, 2.2f, 0.09f, 0.45f});
            engine::GameObject& body = gun_models::GlowPart(
                root, "Body", "PhotonCore",
                {Place(gen::Icosphere({0.045f, 2, 0.0f, 2.0f, 1, 0, false}), Vec3{0.0f})},
                Color{1.6f, 2.4f, 2.8f, 1.0f});
            // Two glows are layered round the small core: a wide blue one of 0.36 and a nearly
            // white one of 0.12, which together read as a bright centre with a soft edge.
            gun_models::AddGlow(body, "Halo", Vec3{0.0f}, Color{0.35f, 0.75f, 1.0f, 0.85f},
                                   0.36f);
            gun_models::AddGlow(body, "Core", Vec3{0.0f}, Color{0.9f, 1.0f, 1.0f, 0.9f}, 0.12f);
            b.obj = &body;
            // This trail hangs on the root, not on the body, so glow already shed can fade out by
            // itself after the body is switched off. The real rate is passed in first because
            // AddTrail sizes its particle cap from it; passing 0 would leave room for just 8.
            engine::ParticleSystem& glow =
                gun_models::AddTrail(root, "Glow", Vec3{0.0f},
                                     {Color{0.55f, 0.9f, 1.0f, 0.8f}, Color{0.1f, 0.3f, 1.0f, 1.0f},
                                      Bull_Photon::kGlowRate, 0.11f, 0.5f, 0.15f, true});
            // Starts at zero although the system plays on awake, so nothing is shed until the rate
            // is raised through partMain.
            glow.rateOverTime = 0.0f;
            // Replaces the swelling of 1.8 that AddTrail sets: these particles shrink to a fifth
            // of their size as they fade.
            glow.endSizeMultiplier = 0.2f;
            b.partMain = &glow;
            engine::GameObject& hum = root.CreateChild("Hum");
            // The source is added without a clip; the sound goes to the component as humClip, and
            // nothing here starts it.
            b.humSound = &hum.AddComponent<engine::AudioSource>();
            b.humClip = SoundRef("photon_hum");
        }};
}

engine::Prefab FlakPellet() {
    return {
        "FlakPellet", [](engine::GameObject& root) {
            root.name = "FlakPellet";
            Trigger(root, 0.05f);
            auto& body = root.AddComponent<engine::Rigidbody>();
            // Without gravity a pellet keeps the direction it is given, and only drag alters its
            // speed. No velocity is set here, so whoever fires the pellet has to supply it.
            body.useGravity = false;
            body.mass = 1.0f;
            body.drag = 0.3f;  // the burst opens fast and slows as it spreads
            // Unlike the flyers, this component gets no speed, fire sound or body reference here,
            // and its sparks go into partHit instead of partDeath.
            auto& pellet = root.AddComponent<Bull_Flak>();
            pellet.rB = &body;
            pellet.soundHit = SoundRef("flak_hit");
            engine::GameObject& look = gun_models::GlowPart(
                root, "Body", "FlakPellet",
                {Place(gen::Icosphere({0.02f, 1, 0.0f, 2.0f, 1, 0, true}), Vec3{0.0f})},
                Color{2.6f, 1.9f, 0.8f, 1.0f});
            gun_models::AddGlow(look, "Glow", Vec3{0.0f}, Color{1.0f, 0.7f, 0.3f, 0.6f}, 0.1f);
            Streak(look, Color{1.0f, 0.85f, 0.45f, 1.0f}, Color{1.0f, 0.35f, 0.1f, 1.0f}, 0.022f,
                   0.1f);
            pellet.partHit =
                gun_models::AddSparks(root, "Impact",
                                      {Color{1.0f, 0.95f, 0.6f, 1.0f},
                                       Color{1.0f, 0.5f, 0.15f, 1.0f}, 6, 1.8f, 0.04f, 0.22f});
        }};
}

engine::Prefab Missile() {
    return {"Missile", [](engine::GameObject& root) {
                // Homing missiles slow as they turn harder: a brisker motor keeps the far
                // orbits within a few seconds' reach.
                auto& m = Flyer<Bull_Missile>(
                    root, "Missile", 0.07f, 3.0f, "missile_launch", "missile_hit",
                    {Color{1.0f, 0.85f, 0.45f, 1.0f}, Color{1.0f, 0.3f, 0.1f, 1.0f}, 26, 3.0f,
                     0.09f, 0.5f});
                // The missile has a rigid body besides the speed set by Flyer, and the component
                // receives both.
                auto& body = root.AddComponent<engine::Rigidbody>();
                body.useGravity = false;
                body.mass = 1.0f;
                body.drag = 1.0f;  // ejected, it drifts to a near stop before the motor lights
                body.angularDrag = 0.4f;
                m.rBody = &body;
                // The primitives stand along Y and are turned by 90 degrees about X to lie along
                // +Z. The orange nose sits in front at z 0.085 and the dark nozzle ring at -0.075,
                // just ahead of the flame at -0.09.
                std::vector<gen::MeshPart> hull{
                    Place(gen::Capsule(0.022f, 0.15f, 10, 4), Vec3{0.0f}, Vec3{90.0f, 0.0f, 0.0f}),
                    Place(gen::Cone(0.022f, 0.045f, 10), Vec3{0.0f, 0.0f, 0.085f},
                          Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, gun_models::kTrim),
                    Place(gen::Cylinder(0.017f, 0.025f, 10), Vec3{0.0f, 0.0f, -0.075f},
                          Vec3{90.0f, 0.0f, 0.0f}, Vec3{1.0f}, gun_models::kDark)};
                for (int i = 0; i < 4; ++i)
                    hull.push_back(Place(gen::BevelledBox(Vec3{0.07f, 0.006f, 0.035f}, 0.002f),
                                         Vec3{0.0f, 0.0f, -0.05f},
                                         Vec3{0.0f, 0.0f, 45.0f + 90.0f * static_cast<float>(i)},
                                         Vec3{1.0f}, gun_models::kGunmetal));
                engine::GameObject& model =
                    gun_models::ArmourPart(root, "Model", "MissileHull", hull);
                gun_models::AddGlow(model, "Nozzle", Vec3{0.0f, 0.0f, -0.09f},
                                       Color{1.0f, 0.6f, 0.25f, 0.9f}, 0.1f);
                m.obj = &model;
                // Created silent, with playOnAwake false, so the unlit missile leaves no trail
                // until partTrail is played. It sits at the nozzle's position but on the root, so
                // the smoke need not vanish with the hull. The cap works out at 60 * 0.9 + 8 = 62
                // particles.
                m.partTrail = gun_models::AddTrail(
                    root, "Trail", Vec3{0.0f, 0.0f, -0.09f},
                    {Color{1.0f, 0.75f, 0.4f, 0.9f}, Color{0.45f, 0.45f, 0.5f, 1.0f}, 60.0f, 0.1f,
                     0.9f, 0.12f, false});
                engine::GameObject& hum = root.CreateChild("Hum");
                m.audSrcHum = &hum.AddComponent<engine::AudioSource>();
                m.humClip = SoundRef("missile_hum");
            }};
}

}  // namespace game::gun_projectiles
