#pragma once
// Enm_VivozReBroken: what is left of Vivoz Reborn after its last fight. It arrives and
// circles like every story boss, drops its shield once in orbit, groaning, and never
// fights back; each player bullet takes a tenth of its health.
#include <string>

#include "game/enemies/enemy_boss.hpp"

namespace game {

class Enm_VivozReBroken : public EnemyBoss {
public:
    static constexpr int bulletsToKill = 10;
    std::string sfxGroan = "reborn_broken_groan";

    void EnterOrbit() override;
    // Player bullets (layer 8) hurt it, under the boss rules (nothing while invulnerable).
    void OnTriggerEnter(engine::Collider& col) override;
};

}  // namespace game
