/*
 * Builds the boss's orb ring in two steps: CreateOrbHolder makes the turning parent, then
 * SpawnOrbs hangs the orbs on it. The orbs need no orbit code here, since the holder's rotation
 * carries them round.
 */
#include "game/enemies/vivoz_orb_ring.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enm_vivoz_orb.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game::vivoz_ring {

engine::GameObject& CreateOrbHolder(engine::Scene& scene, engine::Transform& spawner) {
    engine::GameObject& holder = scene.CreateObject("OrbHolder", &spawner);
    holder.AddComponent<ConstantRotate>().Init(engine::Vec3{0.0f},
                                               engine::Vec3{0.0f, 0.0f, kTurnDegreesPerSecond});
    return holder;
}

// The result can be shorter than count: an instance without an Enm_VivozOrb is destroyed and its
// place in the ring stays empty.
std::vector<engine::Ref<Enemy>> SpawnOrbs(engine::Scene& scene, const engine::Prefab& orbTemplate,
                                          engine::Transform& holder, int count, EnemiesMan* spawner,
                                          IVivoz& boss) {
    std::vector<engine::Ref<Enemy>> ring;
    if (!orbTemplate || count <= 0) return ring;
    // Whole degrees, as the fleet's ring is spaced: a ring of 7 leaves a wider gap at the top.
    const int step = 360 / count;
    // With 8 orbs the step is 45 degrees; with 7 it is 51, which covers 357. Above 360 orbs the
    // step would be 0 and they would all share one spot.
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o =
            scene.Instantiate(orbTemplate, engine::Vec3{0.0f}, engine::kIdentity, &holder);
        auto* orb = o.GetComponent<Enm_VivozOrb>();
        if (!orb) {
            scene.Destroy(o);
            continue;
        }
        engine::Transform& t = o.transform();
        t.SetLocalRotation(engine::Euler(static_cast<float>(step * i) - 90.0f, 90.0f, -90.0f));
        // Forward depends on the rotation set just before, and it includes the holder's current
        // turn, so the order of these two lines matters.
        t.SetPosition(holder.Position() + t.Forward() * kRadius);
        orb->EnemiesManInstance = spawner;
        orb->CustomAwake(boss);
        orb->GenerateCollider(false);
        ring.emplace_back(orb);
    }
    return ring;
}

}  // namespace game::vivoz_ring
