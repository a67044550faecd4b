#pragma once
// Str_PhotonBlaster: a turret that lobs one humming photon per shot and keeps turning
// towards its last aim.
#include "engine/core/math.hpp"
#include "game/defences/structure_projectile.hpp"

namespace game {

class Str_PhotonBlaster : public StructureProjectile {
public:
    static constexpr float kTurnRate = 8.0f;
    static constexpr float kMuzzleForward = 0.2f;
    static constexpr float kRaise = 0.25f;

    engine::Quat targetLocation = engine::kIdentity;  // the aim

    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    void FireStructure() override;
    void Update() override;
};

}  // namespace game
