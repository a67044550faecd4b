#pragma once
// Bull_SimpleProjectile: the machine gun's bullet, and the base of the photon and the
// missile. It leaves facing its target and flies straight on (it does not follow); a hit
// switches its collider and body off and leaves the object on one more second so the
// impact particles can play out. A miss flies on until the play-area boundary or its
// next turn in the pool takes it back.
#include "engine/scene/ref.hpp"
#include "game/defences/bullet_structure.hpp"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Bull_SimpleProjectile : public BulletStructure {
public:
    float speed = 2.0f;  // units per second
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::GameObject> obj;  // the visible body
    engine::Ref<engine::ParticleSystem> partDeath;
    bool active = false;
    float destructionTimer = 0.0f;

    using BulletStructure::Activate;
    bool Activate(Enemy& _target, MegaInt _dmg) override;
    // A spent projectile touches nothing more, even in the physics step it was spent in.
    void OnTriggerEnter(engine::Collider& c) override;
    void DestroyEffect() override;
    void Update() override;

protected:
    // Turns the projectile to look at `target`'s position.
    void Face(const Enemy& target);
    // Counts the lingering second down after a hit and switches the object off.
    void LingerUpdate(float dt);
};

}  // namespace game
