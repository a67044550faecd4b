#pragma once
// VivozOrbBullet: the slow bubble of energy a Vivoz orb fires. It sets off in a random
// direction of the play plane and curves in toward the planet. One player bullet pops it;
// reaching the planet it burns 2.7 % of the planet's health, reaching a ship it costs the
// ship a hit. Nothing else can hurt it.
#include "game/enemies/enemy_base.hpp"

namespace game {

class VivozOrbBullet : public Enemy {
public:
    // The share of the way to facing the planet it turns each frame.
    static constexpr float kTurnPerSecond = 0.4f;

    // 1.3 × the health, a third of the size, skin 7, on the boss layer.
    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    // Ignored: only a direct contact pops it.
    void TakeDamage(MegaInt d) override;
    void OnTriggerEnter(engine::Collider& col) override;
    void Update() override;
};

}  // namespace game
