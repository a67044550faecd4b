/*
 * Schedules the removal of its own object, `seconds` after Start runs.
 */
#include "game/enemies/effect_lifetime.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void EffectLifetime::Start() { scene().Destroy(gameObject(), seconds); }

}  // namespace game
