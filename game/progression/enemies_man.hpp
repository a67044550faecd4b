#pragma once
// The wave spawner, as far as the level controller and the save game reach it today: the
// hold-next-level switch, the reactor's attack multiplier and the calls the planet's death
// makes. Spawning, the level flow and field clearing arrive with the enemies.
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"

namespace game {

class EnemiesMan : public engine::Component {
public:
    static inline EnemiesMan* instance = nullptr;

    // Every damage an enemy takes is multiplied by this (the reactor slider sets it).
    float reactorAttack = 1.0f;

    // Whether the next level waits for the player's button.
    bool HoldNextLevel() const { return holdNextLevel_; }
    void SetHoldNextLevel(bool hold) { holdNextLevel_ = hold; }

    // The planet died: the running level is given up. No enemies exist yet to stop.
    void FailLevel() {}
    // Removes every enemy after `delay` seconds, paying for them only when `credit`.
    // No enemies exist yet to remove.
    void DestroyAllEnemies(bool /*credit*/, float /*delay*/) {}
    // The fleet's bullet damage follows the planet's total health; the fleet comes later.
    void SetDamagePerPlayerBullet() {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool holdNextLevel_ = true;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
