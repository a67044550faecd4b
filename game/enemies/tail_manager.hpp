#pragma once
// TailManager: the tail of an assembled ship, which flies it. It copies its tail model onto
// the cockpit's "TailPort"s, picks the ship's own fighting distance and then, every frame
// after all other work, steers the cockpit in from the spawn ring, lets it circle sideways
// and now and then flit back out and in again.
#include "engine/core/math.hpp"
#include "engine/scene/prefab.hpp"
#include "game/enemies/enemy_part.hpp"

namespace game {

class TailManager : public EnemyPart {
public:
    engine::Prefab specificObject;
    float flitFreq = 0.5f;   // flits per second
    float flitMag = 1.0f;    // jitter of a flit target per axis
    float moveSpeed = 4.0f;  // approach speed and follow rate
    float orbitDist = 0.0f;  // this ship's distance from the planet centre
    float orbitSpeed = 0.5f; // sideways drift, scaled and signed at set-up
    engine::Vec3 movePoint{0.0f};
    float flitTimer = 0.0f;

    void CustomAwake(Enemy& e) override;
    void CreateParts() override;
    // The flit and the sideways drift; the teleporting tail adds its jumps.
    virtual void MoveMods();
    void LateUpdate() override;
};

}  // namespace game
