#pragma once
// The fleet's thruster flames. Every thrust point of a ship model gets a pair of flames,
// one on each side of the hull, turned to blow sideways and a little aft: the flames on
// the side that pushes the ring's turn burn, the others rest.
#include <vector>

#include "engine/scene/ref.hpp"
#include "game/enemies/thruster_man.hpp"

namespace game {

class ThrusterManPlayer : public ThrusterMan {
public:
    // The flames that push a negative turn (`activeThrusters` push a positive one).
    std::vector<engine::Ref<Thruster>> activeThrustersLeft;

    void AddThrusters(Thruster* _a, Thruster* _b) override;
    // Flames of the side that pushes a turn of `m` burn at |m|, the others at 0.
    void SetThrusters(float m) override;
    // Destroys every flame of both sides.
    virtual void ClearThrusters();
};

}  // namespace game
