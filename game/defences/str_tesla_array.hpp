#pragma once
// Str_TeslaArray: a coil tower that does not turn. Every shot it picks any enemy in range
// above its horizon, each with the same chance rather than the nearest, and sends a ball
// of lightning up from its crown to wander over to it.
#include "game/defences/structure_projectile.hpp"

namespace game {

class Str_TeslaArray : public StructureProjectile {
public:
    // Height above the array's origin at which the balls leave the crown.
    static constexpr float kCrownHeight = 0.4f;

    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    // Every enemy collider strictly nearer than `targetDistance` and strictly above the
    // horizon is a candidate; one is drawn uniformly.
    bool FindTarget(float unitsBelow, float targetDistance) override;
    void FireStructure() override;
};

}  // namespace game
