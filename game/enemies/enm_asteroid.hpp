#pragma once
// Enm_Asteroid: a rock that now and then tumbles in from the spawn ring straight at the
// planet. It is one of the level's extras, not one of its counted enemies: shot down it
// pays asteroid loot, crashing into the planet it hurts it by 0.4 of its own health, into a
// ship it costs the ship a hit. Either way it bursts into a few tumbling fragments.
#include "engine/render/gradient.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

class Enm_Asteroid : public Enemy {
public:
    // Its colour by the level, from 0.2 at level 0 to 1 at level 120.
    engine::Gradient astGrad;
    engine::Color astColor{1.0f};

    // 1.3 × the health, pushed toward the planet with a random spin, coloured by the level.
    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    // Its own death: asteroid loot only when shot, never counted, 3 to 6 fragments.
    void DestroyEffect(bool credit) override;
    void OnTriggerEnter(engine::Collider& col) override;

private:
    void BreakIntoFragments();
};

}  // namespace game
