#pragma once
// Enm_VendettaDrone: one of the drones Vendetta (and Vivoz Reborn) sends in waves. Released
// beside its boss, it closes in to distance 9 and circles the planet, out of reach of every
// shot; once launched it dives straight at the planet, trailing light, slowing as it nears.
// A single bullet kills a diving drone, never with credit; one that reaches the planet
// deals twice the planet's health (the shield stops that), one that meets a ship knocks a
// hit off it. Every death is reported to the boss through IVen.
#include <string>

#include "engine/scene/ref.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/i_ven.hpp"

namespace engine {
class Collider;
class TrailRenderer;
}  // namespace engine

namespace game {

class Enm_VendettaDrone : public Enemy {
public:
    bool attacking = false;
    // Where a released drone stops closing in and circles.
    static constexpr float orbitDist = 9.0f;
    engine::Ref<IVen> ven;
    engine::Ref<engine::TrailRenderer> trail;
    // The dive rate: the share of its distance it covers per second.
    float attackSpeed = 0.3f;
    // Sound library name of the dive.
    std::string fxOrbAttack = "drone_attack";
    // Its hit sphere, live only while it dives: bullets pass through a circling drone.
    engine::Ref<engine::Collider> hitCollider;

    // Set-up by the boss that released it (after `ven` and the spawner are set): made for
    // the current level like its boss, skinned as untouchable, tumbling at its own speed.
    void CustomAwake(float _atkSpd);
    using Enemy::CustomAwake;
    // The launch: a little larger, its trail lit, skinned as a target, with its whine.
    void Attack();

    // Nothing hurts a drone's health: a bullet kills a diving drone outright.
    void TakeDamage(MegaInt d) override;
    // Never credited: drones pay nothing and drop nothing.
    void DestroyEffect(bool credit) override;
    void OnTriggerEnter(engine::Collider& col) override;
    void Update() override;
};

}  // namespace game
