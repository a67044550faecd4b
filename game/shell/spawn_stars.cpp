/*
 * Runs an endless coroutine while enabled: it waits, picks a random screen point and depth, and
 * instantiates the prefab there as a child of this transform. OnEnable keeps the handle that
 * OnDisable needs to stop the loop.
 */
#include "game/shell/spawn_stars.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/shell/ambient_random.hpp"
#include "game/shell/cam_man.hpp"

namespace game {

engine::Camera* SpawnStars::Cam() const {
    if (CamMan::instance && CamMan::instance->cam) return CamMan::instance->cam.Get();
    return engine::Camera::Main();
}

void SpawnStars::OnEnable() {
    routine_ = StartCoroutine(SpawnStar());
}

void SpawnStars::OnDisable() {
    StopCoroutine(routine_);
}

engine::Routine SpawnStars::SpawnStar() {
    for (;;) {
        // Waiting comes first in each pass, so the continue below leads to another wait instead of
        // a loop that never yields.
        co_await engine::WaitSeconds(static_cast<float>(AmbientRandom::Range(10, 40)));
        const engine::Camera* cam = Cam();
        if (!cam || !shootingStar) continue;
        const auto x = static_cast<float>(AmbientRandom::Range(0, cam->PixelWidth()));
        const auto y = static_cast<float>(AmbientRandom::Range(0, cam->PixelHeight()));
        const auto depth = static_cast<float>(AmbientRandom::Range(70, 100));
        scene().Instantiate(shootingStar, cam->ScreenToWorldPoint(x, y, depth),
                            AmbientRandom::RotationUniform(), &transform());
    }
}

}  // namespace game
