/*
 * Fires one pellet with a physics kick and switches it off when its time is up. Activate sets
 * damage, heading, velocity and timer; after that the rigidbody carries the pellet and Update only
 * counts down. A hit runs through the inherited Hit to DestroyEffect, which leaves the object on,
 * so here the countdown alone ends the flight.
 */
#include "game/defences/bull_flak.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/tovik_library.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

bool Bull_Flak::Activate(Enemy& _target, MegaInt _dmg) {
    damage = _dmg;
    const engine::Vec3 to = _target.transform().Position() - transform().Position();
    transform().SetRotation(engine::LookRotation(to, engine::Vec3{0.0f, 0.0f, -1.0f}));
    TovikLibrary::RotateRandom(transform(), spread);
    gameObject().SetActive(true);
    // The trails may still hold points of the last flight; uncleared, they would join that flight
    // to the new start.
    for (engine::TrailRenderer* trail :
         gameObject().GetComponentsInChildren<engine::TrailRenderer>())
        trail->Clear();
    if (engine::Rigidbody* body = rB.Get()) {
        // A pellet taken back in flight starts afresh: its old flight must not add to the new.
        body->velocity = engine::Vec3{0.0f};
        body->angularVelocity = engine::Vec3{0.0f};
        body->AddForce(transform().Forward() * static_cast<float>(engine::Random::Range(5, 11)),
                       engine::ForceMode::Impulse);
    }
    destructionTimer = kLifetime;
    return true;
}

void Bull_Flak::DestroyEffect() {
    BulletStructure::DestroyEffect();
    if (engine::ParticleSystem* sparks = partHit.Get()) sparks->Play();
}

void Bull_Flak::Update() {
    destructionTimer -= engine::Time::deltaTime;
    if (destructionTimer < 0.0f) gameObject().SetActive(false);
}

}  // namespace game
