#pragma once
// A set of thruster flames on a ship: for every "ThrustPoint" of a model it places a pair
// of flames (the second mirrored across the ship) of the grade the player's first ship
// upgrade has reached, and sets all their thrust at once.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Thruster;

class ThrusterMan : public engine::Component {
public:
    // One thruster template per grade.
    std::vector<engine::Prefab> thrustersPrefabs;
    std::vector<engine::Ref<Thruster>> activeThrusters;

    // The template of the current grade (the first ship upgrade level, clamped to the table).
    const engine::Prefab* CurrentThruster() const;
    // A pair of thrusters for every direct child of `p` named "ThrustPoint".
    void InitIndevidualThruster(engine::GameObject& p);
    virtual void AddThrusters(Thruster* _a, Thruster* _b);
    // Every active thruster gets |m|: a backwards thrust looks like a forward one.
    virtual void SetThrusters(float m);
};

}  // namespace game
