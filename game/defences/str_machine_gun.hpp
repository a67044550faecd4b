#pragma once
// Str_MachineGun: a twin-barrelled turret that fires one bullet per shot from its right
// and left barrel in turn, turning to face its target while it has one.
#include "engine/core/math.hpp"
#include "game/defences/structure_projectile.hpp"

namespace game {

class Str_MachineGun : public StructureProjectile {
public:
    static constexpr float kTurnRate = 7.0f;
    static constexpr float kMuzzleForward = 0.2f;
    static constexpr float kBarrelOffset = 0.18f;  // either side of the axis
    static constexpr float kRaise = 0.25f;

    engine::Quat targetLocation = engine::kIdentity;  // the aim
    int chamber = 1;                                  // +1 right barrel, −1 left

    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    void FireStructure() override;
    void Update() override;
};

}  // namespace game
