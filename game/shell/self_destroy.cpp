/*
 * Schedules one delayed call at Start that destroys the owning object through its scene.
 */
#include "game/shell/self_destroy.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void SelfDestroy::Start() {
    Invoke([this] { DestroySelf(); }, timeToDestroy);
}

void SelfDestroy::DestroySelf() {
    scene().Destroy(gameObject());
}

}  // namespace game
