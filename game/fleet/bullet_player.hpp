#pragma once
// A bullet of the fleet. It flies straight out from the ship that fired it and ends on the
// first enemy it touches (the enemy applies the damage); while the split or pierce
// augments run, each hit sends new bullets on from the hit point that pass through the
// enemy just hit. A spent bullet lets its impact particles play out, then switches off
// and waits in the pool for its next launch.
#include "engine/scene/ref.hpp"
#include "game/defences/bullet.hpp"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class WeaponMan;

class BulletPlayer : public Bullet {
public:
    // A new bullet starts this far ahead of what launched it.
    static constexpr float kMuzzleOffset = 0.7f;

    engine::Ref<engine::BoxCollider> col;  // added by the weapon
    engine::Ref<engine::GameObject> body;  // what is seen of it in flight
    engine::Ref<engine::ParticleSystem> prtTrail, prtDeath;
    float speed = 20.0f;  // units per second
    bool active = false;
    float effectTimer = 0.0f;
    engine::Ref<WeaponMan> wMan;
    // This bullet flies through the object of this collider.
    engine::Ref<engine::Collider> immuneCol;

    using Bullet::Activate;
    // Flight: straight ahead along its forward axis.
    virtual void ActiveUpdate();
    // Launches from `_t`, turned by `_rotate` degrees about its up axis (in the play plane).
    virtual void Activate(engine::Transform& _t, float _rotate);
    void OnTriggerEnter(engine::Collider& col) override;
    void Hit(engine::Collider& col) override;
    void DestroyEffect() override;

    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
