#pragma once
// Scene pieces every test with a fight builds: the holders that effects, shots and
// pickups are parented to, and the "Game" root with the save, the reactor and the enemy
// spawner dressed with every ship part, its explosion and four hull skins.
#include <filesystem>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game::testing {

inline void AddEffectHolders(engine::Scene& s) {
    engine::GameObject& temp = s.CreateObject("Effects").CreateChild("Temp");
    temp.CreateChild("BulletHolder");
    temp.CreateChild("PickupHolder");
}

inline engine::GameObject& AddGameRoot(engine::Scene& s, const std::filesystem::path& saveFolder) {
    auto& root = s.CreateObject("Game");
    root.AddComponent<DataMan>().folder = saveFolder;
    root.AddComponent<ReactorUpgradeMan>();
    auto& spawner = root.AddComponent<EnemiesMan>();
    spawner.cockpits = CockpitTemplates();
    spawner.wings = WingTemplates();
    spawner.tails = TailTemplates();
    spawner.destroyEffectParticle = DestroyEffectTemplate();
    spawner.enemyTextures = EnemyTextures(4);
    return root;
}

}  // namespace game::testing
