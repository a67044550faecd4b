#include "game/defences/structure_projectile.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/progression/level_man.hpp"

namespace game {

int StructureProjectile::DefaultPoolSize(float reloadTime) {
    // Three seconds of fire at ten ticks a second. A reload of nothing fires every tick, as
    // one of 1 does; the cap only keeps a mistyped tiny reload from asking for millions.
    const float perThreeSeconds = reloadTime > 0.0f ? 30.0f / reloadTime : 30.0f;
    return std::max(4, static_cast<int>(std::min(perThreeSeconds, 1000.0f)));
}

void StructureProjectile::MakeHolder() {
    engine::GameObject& holder =
        scene().CreateObject("bullets: " + structureName, LevelMan::BulletHolder);
    bulletHolder = holder;
}

void StructureProjectile::Activate() {
    MakeHolder();
    InitBullets(DefaultPoolSize(reloadTime));
}

void StructureProjectile::Deactivate() {
    if (engine::GameObject* holder = bulletHolder.Get()) scene().Destroy(*holder);
    bulletHolder.Reset();
    allBullets.clear();
}

void StructureProjectile::OnDestroy() {
    // The pool goes with its structure (a planet left behind takes its defences along).
    Deactivate();
}

void StructureProjectile::InitBullets(int amount) {
    for (const engine::Ref<BulletStructure>& b : allBullets)
        if (BulletStructure* bullet = b.Get()) scene().Destroy(bullet->gameObject());
    allBullets.clear();
    currentActiveBullet = 0;
    engine::GameObject* holder = bulletHolder.Get();
    if (!holder || !bulletType) return;
    for (int i = 0; i < amount; ++i) {
        engine::GameObject& o = scene().Instantiate(bulletType, engine::Vec3{0.0f},
                                                    engine::kIdentity, &holder->transform());
        auto* bullet = o.GetComponent<BulletStructure>();
        if (!bullet) {
            engine::Log::Error("structure projectile template ", bulletType.name,
                               " has no structure bullet");
            scene().Destroy(o);
            return;
        }
        o.SetActive(false);
        allBullets.emplace_back(bullet);
    }
    engine::Log::Info("bullets: ", structureName, " ", allBullets.size());
}

BulletStructure* StructureProjectile::NextBullet() {
    if (allBullets.empty()) return nullptr;
    BulletStructure* bullet = allBullets[static_cast<std::size_t>(currentActiveBullet)].Get();
    currentActiveBullet = (currentActiveBullet + 1) % static_cast<int>(allBullets.size());
    return bullet;
}

}  // namespace game
