#pragma once
// EnemyBoss: the base of the story bosses. It refills the planet when it arrives, is made
// for a higher level, starts invulnerable (flashing white) and approaches the planet
// slowing down until it enters its orbit, circling the planet from then on. Its death by
// damage ends the level.
#include "engine/core/static_reset.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/boss_fight_hints.hpp"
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
    // What the self-playing game should do in this fight besides fighting the boss: by
    // default nothing, the autopilot picks its own targets.
    virtual void FightHints(BossFightHints& hints) const { (void)hints; }

    // Story bosses beaten (killed by damage) in this run, for the headless summary.
    static inline int beatenThisRun = 0;
    static inline bool reset_ = engine::StaticReset::Add([] { beatenThisRun = 0; });

    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    void TakeDamage(MegaInt d) override;
    void DestroyEffect(bool credit) override;
    void Update() override;

private:
    bool invin = false;
};

}  // namespace game
