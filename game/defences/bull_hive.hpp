#pragma once
// Bull_Hive: a drone of the hive. Offered a target while it is free, it flies out,
// weaving, until it is as far from the target as the target is large, then orbits it on
// a tilted circle that speeds up the longer it lasts and zaps it every one and a half
// seconds or so. When its target is gone it backs off, shrinking, and switches off, which
// frees it for the hive again. Its work runs after everything else's in the frame, once
// the enemies have moved.
#include "engine/core/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/defences/bullet_structure.hpp"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

class Bull_Hive : public BulletStructure {
public:
    static constexpr float speed = 2.5f;
    // The length of the zap line at rest (a stub at the drone's nose), in its own space.
    static constexpr float defaultLaserSize = 0.2f;
    // The length of the zap line while it strikes, in its own space.
    static constexpr float kZapLength = 1.6f;

    engine::Ref<engine::LineRenderer> lRend;
    float orbitDistance = 0.0f;
    engine::Ref<Enemy> target;
    bool active = false;  // orbiting
    float shotTimer = 0.0f;
    float reloadTime = 1.5f;  // seconds between zaps
    float miscTimer = 0.0f;
    engine::Vec3 rotAxis{0.0f, 1.0f, 0.0f};
    bool laserNotFired = true;
    bool destroyInProgress = false;
    engine::Quat targetRot = engine::kIdentity;

    using BulletStructure::Activate;
    // Refuses while the drone still works for a living target or still orbits, and for a
    // target with nothing drawn to measure.
    bool Activate(Enemy& _target, MegaInt _dmg) override;
    void LateUpdate() override;

private:
    bool TargetAlive() const;
    void SetZapLength(float length);
    void Approach(const Enemy& t, float dt);
    void Orbit(Enemy& t, float dt);
    void ShrinkAway(float dt);
};

}  // namespace game
