#include "game/scene/scenes.hpp"

#include "engine/platform/app.hpp"
#include "game/loot/pickup_kinds.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game {

void RegisterScenes(engine::App& app) {
    app.RegisterScene(kIntroScene, "Intro", BuildIntroScene);
    app.RegisterScene(kMainScene, "Main", BuildMainScene);
    // A run without a window reports where the game stands.
    app.onSummary.Subscribe([](nlohmann::json& summary) {
        if (!DataMan::instance) return;
        const OtherData& o = DataMan::instance->otherData;
        summary["level"] = o.currentLevel;
        summary["money"] = o.money.ToString();
        summary["planet"] = DataMan::instance->planetData.planetLevel;
        summary["incomePerSecond"] = (o.damagePerTick * MegaInt(10)).ToString();
        summary["structureLevels"] = DataMan::instance->planetData.structureLevels;
        summary["maxHealth"] = (LevelMan::instance ? LevelMan::instance->MaxHealth()
                                                   : ReactorUpgradeMan::GetTotalHealth(0))
                                   .ToString();
        summary["reactorLevels"] = ReactorUpgradeMan::ReactorLevels();
        summary["ships"] = ShipyardUpgradeMan::CountUpgrades() + 1;
        summary["shipUpgradeLevels"] = ShipUpgradeMan::Data();
        summary["coinsCollected"] = PickupCoin::collectedCount;
        summary["mineralsCollected"] = PickupMineral::collectedCount;
    });
}

}  // namespace game
