#pragma once
// ZirudRod: a rod released by a boss that settles on a ring around the planet and circles
// it, always facing the planet. A new rod starts small and whirls at many times its speed
// before settling. Once on the ring its beam is armed: a player ship crossing the beam makes
// the rod fire its laser at the planet, at most once per reload. A lit rod (`ActivateRod`)
// falls to a single player bullet and tells its owner, if it has one; unlit rods ignore
// bullets and cannot be hurt at all.
#include "engine/core/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/enemy_base.hpp"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Enm_Zirud;
class ZirudRodBeam;

class ZirudRod : public Enemy {
public:
    // Radius of the ring the rods settle on.
    static constexpr float orbitDist = 9.0f;
    // Seconds between two laser shots of one rod.
    static constexpr float kReload = 1.5f;
    // Full width of the rod's laser.
    static constexpr float kLaserWidth = 0.07f;

    // Degrees per second of circling the planet; the sign picks the direction.
    float moveSpeed = 0.0f;
    engine::Ref<engine::LineRenderer> fireEffect;
    std::string fxLaserFire;
    // The lit rod, the one a bullet destroys.
    bool rodActive = false;
    // The boss that released it; absent for rods that are never lit.
    engine::Ref<Enm_Zirud> zirud;
    float reloadTimer = 0.0f;
    // Share of the planet's total health each laser shot takes.
    float damPercent = 0.0f;
    // Sparks where the laser meets the planet; the glow that marks the lit rod.
    engine::Ref<engine::ParticleSystem> partHit;
    engine::Ref<engine::GameObject> litGlow;

    using Enemy::CustomAwake;
    // Made for the current level + 7, skin 5, on the bosses' layer; starts growing.
    void CustomAwake(float _moveSpd, float _damPercent);
    // Lights the rod: its body collider off (only the core takes the shot), ordinary
    // enemies' layer, skin 4, a little larger.
    void ActivateRod();
    // A ship is in the beam: fire unless the last shot was less than a reload ago.
    void BeamCollision();
    // Whether the beam fires on a crossing ship (the rod has reached the ring).
    bool BeamArmed() const { return alive && inOrbit; }
    // Cannot be hurt: only a bullet on the lit rod destroys it.
    void TakeDamage(MegaInt d) override;
    void DestroyEffect(bool credit) override;
    void OnTriggerEnter(engine::Collider& col) override;
    void Update() override;

private:
    engine::Routine SpawnEffect();
    engine::Routine FireCroute();
    // A lit rod is drawn a little larger, also while it is still growing.
    float LitSize() const { return rodActive ? 1.2f : 1.0f; }
    // The rod's laser line reaches from its tip to the planet's surface.
    void AimLaser();

    engine::Ref<ZirudRodBeam> beam_;
};

}  // namespace game
