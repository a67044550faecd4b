/*
 * Makes one rod under the holder and starts it circling; a template that yields no rod is
 * destroyed again, so no stray object stays in the scene.
 */
#include "game/enemies/zirud_rod_release.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/zirud_rod.hpp"

namespace game {

ZirudRod* ReleaseRod(engine::Scene& scene, const engine::Prefab& rodPrefab,
                     engine::GameObject* holder, const engine::GameObject* firePoint,
                     const Enemy& boss, float damPercent) {
    if (!rodPrefab || !holder) return nullptr;
    const engine::Vec3 at =
        firePoint ? firePoint->transform().Position() : boss.transform().Position();
    engine::GameObject& o =
        scene.Instantiate(rodPrefab, at, engine::kIdentity, &holder->transform());
    auto* rod = o.GetComponent<ZirudRod>();
    if (!rod) {
        scene.Destroy(o);
        return nullptr;
    }
    // Set ahead of CustomAwake, so the rod has its spawner when it starts.
    rod->EnemiesManInstance = boss.EnemiesManInstance;
    // The sign is drawn apart from the size, which keeps out slow speeds near zero: 7.5 with side
    // -1 gives -7.5.
    const float side = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    rod->CustomAwake(engine::Random::Range(4.0f, 12.0f) * side, damPercent);
    return rod;
}

}  // namespace game
