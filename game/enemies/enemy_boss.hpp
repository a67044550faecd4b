#pragma once
// EnemyBoss: the base of the story bosses. It refills the planet when it arrives, is made
// for a higher level, starts invulnerable (flashing white) and approaches the planet
// slowing down until it enters its orbit, circling the planet from then on. Its death by
// damage ends the level.
#include "game/core/play_field.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

class EnemyBoss : public Enemy {
public:
    // Distance from the planet centre at which the boss enters its orbit.
    static constexpr float orbitDist = kBossOrbit;
    float orbitSpeed = 6.0f;  // degrees per second about the planet

    bool Invin() const { return invin; }
    // Flashes white (0.7) while invulnerable and back when not, with its sound.
    void SetInvin(bool on);
    // Boss scripts extend this to start their attacks.
    virtual void EnterOrbit();

    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    void TakeDamage(MegaInt d) override;
    void DestroyEffect(bool credit) override;
    void Update() override;

private:
    bool invin = false;
};

}  // namespace game
