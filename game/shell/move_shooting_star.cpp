/*
 * A coroutine started in Start times the star's end while FixedUpdate moves it. The two are
 * independent, so the star flies on while its streak fades.
 */
#include "game/shell/move_shooting_star.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/shell/ambient_random.hpp"

namespace game {

void MoveShootingStar::Start() {
    StartCoroutine(Life());
}

void MoveShootingStar::FixedUpdate() {
    transform().Translate(engine::Vec3{0.0f, 0.0f, kStep});
    // Turning a little after each move bends the path: 0.5 forward and 0.4 degrees a step make an
    // arc of radius about 72.
    transform().Rotate(engine::Vec3{kPitch, 0.0f, 0.0f});
}

engine::Routine MoveShootingStar::Life() {
    co_await engine::WaitSeconds(AmbientRandom::Range(1.0f, 2.0f));
    for (engine::ParticleSystem* p : gameObject().GetComponentsInChildren<engine::ParticleSystem>())
        p->Stop(false);
    co_await engine::WaitSeconds(kFadeTime);
    // Comes last because the coroutine belongs to the object it destroys.
    scene().Destroy(gameObject());
}

}  // namespace game
