#pragma once
// Str_Hive: a domed nest of nine drones. Each shot offers the next drone in turn the
// target; a drone still out on its last job refuses, and then the hive sends nothing and
// waits for that very drone. Its damage per second is a fifteenth of a shot's.
#include "engine/core/math.hpp"
#include "game/defences/structure_projectile.hpp"

namespace game {

class Str_Hive : public StructureProjectile {
public:
    // Raised this far above the slot, onto its mast.
    static constexpr float kRaise = 0.25f;
    static constexpr int bulletCount = 9;
    // How fast the nest turns towards its target (share per second).
    static constexpr float kTurnRate = 8.0f;

    engine::Quat targetLocation = engine::kIdentity;

    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    // Always nine drones.
    void Activate() override;
    // DamagePerShot / 15.
    MegaInt DamagePerSecond() const override;
    void FireStructure() override;
    void Update() override;
};

}  // namespace game
