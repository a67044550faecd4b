#pragma once
// The templates of the loot a wreck scatters and of the augment orb, and the collector at
// the planet that gathers the loot.
#include "engine/scene/prefab.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class EnemiesMan;
}

namespace game::loot_templates {

engine::Prefab Coin();
engine::Prefab Mineral();
engine::Prefab Power();
engine::Prefab AugmentOrb();

// Gives the spawner the loot its enemies drop and the sounds of coins and minerals.
void EquipSpawner(EnemiesMan& spawner);

// The trigger on layer 13 at the planet's centre, as large as the planet, that loot flies
// into: the object "LootCollector", made once.
engine::GameObject& EnsureLootCollector(engine::Scene& scene);

}  // namespace game::loot_templates
