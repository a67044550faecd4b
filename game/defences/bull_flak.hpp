#pragma once
// Bull_Flak: one pellet of the flak cannon's burst. It leaves towards the target a little
// askew and flies on under physics for 2.5 s; a hit damages the enemy but does not stop
// the pellet, so one pellet can hurt several enemies in its path.
#include "engine/scene/ref.hpp"
#include "game/defences/bullet_structure.hpp"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class Bull_Flak : public BulletStructure {
public:
    // The cone of the burst: up to half of it either way about each axis, in degrees.
    static constexpr float spread = 15.0f;
    static constexpr float kLifetime = 2.5f;

    engine::Ref<engine::Rigidbody> rB;
    engine::Ref<engine::ParticleSystem> partHit;  // a puff of sparks at each hit
    float destructionTimer = 0.0f;

    using BulletStructure::Activate;
    bool Activate(Enemy& _target, MegaInt _dmg) override;
    void DestroyEffect() override;
    void Update() override;
};

}  // namespace game
