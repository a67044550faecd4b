#pragma once
// Bull_Tesla: the tesla array's ball of lightning. It zig-zags towards its target, taking
// a new heading every tenth to third of a second, and only its collider decides whether it
// hits. A spent ball stops and lingers two seconds so its sparks can fade.
#include "engine/scene/ref.hpp"
#include "game/defences/bullet_structure.hpp"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class Bull_Tesla : public BulletStructure {
public:
    // Seconds a spent ball stays on for its particles.
    static constexpr float kLingerTime = 2.0f;

    float speed = 3.0f;
    bool active = false;
    engine::Ref<Enemy> target;
    float miscTimer = 0.0f;
    engine::Ref<engine::ParticleSystem> partMain;
    engine::Ref<engine::ParticleSystem> partDeath;
    engine::Ref<engine::Collider> col;
    float switchDirTime = 0.0f;
    float speedActual = 0.0f;

    using BulletStructure::Activate;
    bool Activate(Enemy& _target, MegaInt _dmg) override;
    // A spent ball touches nothing more, even within the step it was spent in.
    void Hit(engine::Collider& c) override;
    // Hit sound and sparks, then the ball is put out.
    void DestroyEffect() override;
    // Puts the ball out without a hit: particles stop, collider off, linger.
    void DestroyAbsoloute();
    void Update() override;
};

}  // namespace game
