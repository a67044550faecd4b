/*
 * Assembles the enemy bullets as prefabs whose lambdas build the object on a given root. Base adds
 * the trigger sphere and the bullet component and fills in speed and hit sound; the lambda then
 * adds the visible model and the death sparks and hands both to the component. Model and particles
 * are separate children of the root, because a hit hides the model while the sparks still have to
 * play. None of the templates sets bulletDmg.
 */
#include "game/enemies/bullet_templates.hpp"

#include <string>

#include "engine/physics/sphere_collider.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/bullet_enemy.hpp"
#include "game/enemies/enemy_look.hpp"

namespace game::enemy_bullets {

namespace {

using engine::Color;
using engine::Vec3;

// The visible model: a hot core and a soft halo.
engine::GameObject& GlowBody(engine::GameObject& root, Color core, Color halo, float size,
                             Vec3 stretch) {
    // The halo sits on this object and the core on a child of it, so switching off the returned
    // object hides both at once.
    engine::GameObject& obj = root.CreateChild("Model");
    // Built on the first call and shared by every bullet with a glow body; size and shape come
    // from the scale of the core object.
    static const engine::MeshPtr coreMesh = engine::gen::Sphere(0.5f, 12, 6);
    engine::GameObject& coreObject = obj.CreateChild("Core");
    // For the plain bolt, size 0.32 and stretch (0.8, 0.8, 1.6) give a scale of about (0.115,
    // 0.115, 0.23), longest along the flight direction.
    coreObject.transform().SetLocalScale(stretch * size * 0.45f);
    auto& r = coreObject.AddComponent<engine::MeshRenderer>();
    r.mesh = coreMesh;
    r.SetSharedMaterial(enemy_look::GlowMaterial("EnemyBulletCore", core));
    auto& glow = obj.AddComponent<engine::SpriteRenderer>();
    glow.faceCamera = true;
    // The halo ignores stretch: at size 0.32 it is a square of 0.512 that turns to the camera.
    glow.size = engine::Vec2{size * 1.6f};
    glow.color = halo;
    glow.SetSharedMaterial(enemy_look::GlowMaterial("EnemyBulletHalo", Color{1.0f}));
    return obj;
}

// B must be BulletEnemyProj or derive from it, since speed is not a member of plain BulletEnemy.
// The component is returned so that the caller can add its model and particles.
template <typename B>
B& Base(engine::GameObject& root, const char* name, float radius, float speed,
        const char* hitSound) {
    root.name = name;
    auto& col = root.AddComponent<engine::SphereCollider>();
    col.radius = radius;
    col.isTrigger = true;
    auto& bullet = root.AddComponent<B>();
    // Hit and Activate switch the collider through this reference, so without it a bullet would
    // stay able to hit again.
    bullet.thisCollider = &col;
    bullet.speed = speed;
    bullet.soundHit = SoundRef(hitSound);
    return bullet;
}

}  // namespace

engine::Prefab Bolt() {
    return {"EnemyBolt", [](engine::GameObject& root) {
                auto& b = Base<BulletEnemyProj>(root, "EnemyBolt", 0.12f, 2.6f, "enemy_bullet_hit");
                b.obj = GlowBody(root, Color{2.2f, 0.7f, 0.5f, 1.0f},
                                 Color{1.0f, 0.35f, 0.2f, 0.85f}, 0.32f, Vec3{0.8f, 0.8f, 1.6f});
                b.partDeath = enemy_look::AddSparks(root, "Death", Color{1.0f, 0.7f, 0.4f, 1.0f},
                                                    Color{1.0f, 0.2f, 0.1f, 1.0f}, 12, 2.2f, 0.07f);
            }};
}

engine::Prefab Pellet() {
    return {"EnemyPellet", [](engine::GameObject& root) {
                auto& b =
                    Base<BulletEnemyProj>(root, "EnemyPellet", 0.09f, 3.2f, "enemy_bullet_hit");
                b.obj = GlowBody(root, Color{2.2f, 1.5f, 0.4f, 1.0f},
                                 Color{1.0f, 0.65f, 0.15f, 0.8f}, 0.2f, Vec3{1.0f});
                b.partDeath = enemy_look::AddSparks(root, "Death", Color{1.0f, 0.9f, 0.5f, 1.0f},
                                                    Color{1.0f, 0.45f, 0.1f, 1.0f}, 6, 1.8f, 0.05f);
            }};
}

engine::Prefab GatRound() {
    return {"EnemyGatRound", [](engine::GameObject& root) {
                // At speed 4.6 and with three seconds to live, a round covers at most about 13.8
                // units, so it must be fired from nearer than that.
                auto& b =
                    Base<BullEnm04_Gat>(root, "EnemyGatRound", 0.08f, 4.6f, "enemy_bullet_hit");
                b.obj = GlowBody(root, Color{2.0f, 2.0f, 0.7f, 1.0f}, Color{1.0f, 0.9f, 0.3f, 0.7f},
                                 0.17f, Vec3{0.6f, 0.6f, 3.0f});
                b.partDeath = enemy_look::AddSparks(root, "Death", Color{1.0f, 1.0f, 0.6f, 1.0f},
                                                    Color{1.0f, 0.6f, 0.2f, 1.0f}, 5, 2.0f, 0.04f);
            }};
}

engine::Prefab Missile() {
    return {
        "EnemyMissile", [](engine::GameObject& root) {
            auto& b = Base<BullEnm01_Missile>(root, "EnemyMissile", 0.13f, 2.1f, "projectile_hit");
            engine::GameObject& obj = root.CreateChild("Model");
            // Hull, nose and fins are merged into one mesh, made once and shared by all missiles.
            // The 90 degree turns about x lay the upright capsule and cone along z, the flight
            // axis, with the nose at +0.17 and the engine glow at -0.17.
            static const engine::MeshPtr body = engine::gen::Merge(
                {enemy_look::Place(engine::gen::Capsule(0.05f, 0.3f, 10, 4), Vec3{0.0f},
                                   Vec3{90, 0, 0}, Vec3{1.0f}, Color{0.75f, 0.75f, 0.8f, 1.0f}),
                 enemy_look::Place(engine::gen::Cone(0.05f, 0.1f, 10), Vec3{0, 0, 0.17f},
                                   Vec3{90, 0, 0}, Vec3{1.0f}, Color{0.9f, 0.2f, 0.15f, 1.0f}),
                 enemy_look::Place(engine::gen::Box(Vec3{0.18f, 0.015f, 0.06f}), Vec3{0, 0, -0.1f},
                                   Vec3{0.0f}, Vec3{1.0f}, Color{0.3f, 0.3f, 0.35f, 1.0f})},
                "EnemyMissileBody");
            auto& r = obj.AddComponent<engine::MeshRenderer>();
            r.mesh = body;
            r.SetSharedMaterial(enemy_look::HullMaterial());
            enemy_look::AddGlowDot(obj, Vec3{0, 0, -0.17f}, Color{1.0f, 0.55f, 0.2f, 0.9f}, 0.18f);
            b.obj = obj;
            // The flame hangs on the root and not on the model, so the smoke already in the air
            // fades out after a hit has hidden the missile. Its longest lifetime of 0.7 seconds
            // fits into the one second before the object is switched off.
            engine::ParticleSystem& trail = enemy_look::AddFlame(
                root, Vec3{0, 0, -0.16f}, Color{1.0f, 0.6f, 0.3f, 0.8f}, 0.12f);
            // The missile's Activate starts the trail and its Hit and DestroyEffect stop it, so it
            // must not start by itself.
            trail.playOnAwake = false;
            trail.rateOverTime = 45.0f;
            trail.startSpeed = engine::FloatRange{0.2f, 0.5f};
            trail.startLifetime = engine::FloatRange{0.4f, 0.7f};
            trail.colorOverLifetime.SetKeys(
                {{Color{1.0f, 0.8f, 0.5f, 1.0f}, 0.0f}, {Color{0.35f, 0.35f, 0.4f, 1.0f}, 1.0f}},
                {{0.9f, 0.0f}, {0.0f, 1.0f}});
            trail.endSizeMultiplier = 2.2f;
            // Enough room for the trail: 45 particles a second living up to 0.7 seconds make about
            // 32 at a time.
            trail.maxParticles = 60;
            b.partTrail = trail;
            b.partDeath = enemy_look::AddSparks(root, "Death", Color{1.0f, 0.8f, 0.4f, 1.0f},
                                                Color{1.0f, 0.3f, 0.1f, 1.0f}, 20, 2.6f, 0.09f);
        }};
}

engine::Prefab ZirudBolt() {
    return {"ZirudBolt", [](engine::GameObject& root) {
                // The slimmest of the bolts for its length: size 0.36 with a stretch of 2 along z
                // gives a core scale of about (0.113, 0.113, 0.324).
                auto& b = Base<BulletEnemyProj>(root, "ZirudBolt", 0.14f, 3.0f, "enemy_bullet_hit");
                b.obj = GlowBody(root, Color{0.8f, 2.4f, 0.7f, 1.0f},
                                 Color{0.35f, 1.0f, 0.3f, 0.85f}, 0.36f, Vec3{0.7f, 0.7f, 2.0f});
                b.partDeath = enemy_look::AddSparks(root, "Death", Color{0.8f, 1.0f, 0.6f, 1.0f},
                                                    Color{0.2f, 0.9f, 0.3f, 1.0f}, 14, 2.4f, 0.08f);
            }};
}

}  // namespace game::enemy_bullets
