#pragma once
// EnemyPart: a wing set or a tail attached to a cockpit. It knows the enemy it belongs to
// and reads and writes that enemy's orbit flag.
#include "engine/scene/ref.hpp"
#include "game/enemies/named_part.hpp"

namespace game {

class Enemy;

class EnemyPart : public NamedPart {
public:
    // Size multiplier of the part, set by its template; the ship's scale is the product of
    // its wing's and its tail's.
    float scaleFactor = 1.0f;
    engine::Ref<Enemy> parentEnemy;

    // Stores the enemy and builds the part's models on it.
    virtual void CustomAwake(Enemy& e);
    virtual void CreateParts() {}

    bool InOrbit() const;
    void SetInOrbit(bool on);
};

}  // namespace game
