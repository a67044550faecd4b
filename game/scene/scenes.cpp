/*
 * Ties three scene indices to their names and builder functions, and subscribes a callback that
 * fills a JSON summary with the state of the game. The callback captures nothing: it reads the
 * managers' static instances and counters at the moment the summary is made, so it copes with
 * managers that do not exist in the current scene. Big amounts go in as text, counts and levels as
 * plain values.
 */
#include "game/scene/scenes.hpp"

#include <algorithm>

#include "engine/platform/app.hpp"
#include "game/loot/pickup_kinds.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/level_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game {

void RegisterScenes(engine::App& app) {
    app.RegisterScene(kIntroScene, "Intro", BuildIntroScene);
    app.RegisterScene(kMainScene, "Main", BuildMainScene);
    app.RegisterScene(kShowcaseScene, "Showcase", BuildShowcaseScene);
    // A run without a window reports where the game stands.
    app.onSummary.Subscribe([](nlohmann::json& summary) {
        // Without the data manager the summary keeps none of the keys below, so a reader has to
        // accept their absence.
        if (!DataMan::instance) return;
        const OtherData& o = DataMan::instance->otherData;
        summary["level"] = o.currentLevel;
        summary["money"] = o.money.ToString();
        summary["planet"] = DataMan::instance->planetData.planetLevel;
        // The amount per tick times ten: 25 a tick is reported as "250".
        summary["incomePerSecond"] = (o.damagePerTick * MegaInt(10)).ToString();
        summary["structureLevels"] = DataMan::instance->planetData.structureLevels;
        // The level manager's figure counts when there is one; otherwise the static total for
        // argument 0 stands in, so the key is present either way.
        summary["maxHealth"] = (LevelMan::instance ? LevelMan::instance->MaxHealth()
                                                   : ReactorUpgradeMan::GetTotalHealth(0))
                                   .ToString();
        summary["reactorLevels"] = ReactorUpgradeMan::ReactorLevels();
        // One more than the upgrades counted, so a shipyard with none reports 1.
        summary["ships"] = ShipyardUpgradeMan::CountUpgrades() + 1;
        summary["shipUpgradeLevels"] = ShipUpgradeMan::Data();
        summary["achievements"] = GoogleManager::UnlockedAchievements();
        summary["powerupsUsed"] = PowerupMan::instance ? PowerupMan::instance->powerupsUsed : 0;
        summary["settlers"] = o.citizens.ToString();
        // Counts the entries that are true, not the length of the list: true, false, true gives 2.
        summary["arkUpgrades"] =
            std::count(o.arkUpgradeStatuses.begin(), o.arkUpgradeStatuses.end(), true);
        summary["speechesRead"] = o.readSpeechNames.size();
        summary["formerUpgrades"] =
            std::count(o.formerUpgradeStatuses.begin(), o.formerUpgradeStatuses.end(), true);
        summary["coinsCollected"] = PickupCoin::collectedCount;
        summary["mineralsCollected"] = PickupMineral::collectedCount;
    });
}

}  // namespace game
