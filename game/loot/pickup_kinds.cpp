/*
 * Gives each kind of loot its colour and its reward. PickUpMan runs the motion and calls Collect
 * once; the kinds then pay money, add a mineral or charge a power. Managers that are absent are
 * skipped.
 */
#include "game/loot/pickup_kinds.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/loot/powerup.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/ship_cargo_man.hpp"

namespace game {

namespace {

void PlayEffect(const std::string& name, float pitch) {
    if (SoundPlayer* player = SoundPlayer::Master(); player && !name.empty())
        player->PlayNamed(name, SoundPlayer::effect, pitch, 1.0f);
}

}  // namespace

MegaInt PickupCoin::CoinValue(MegaInt damagePerTick, MegaInt maxHealth) {
    // Both incomes are summed before the upgrade multiplies them: damage 10, health 100, factors 2
    // and 3 and an upgrade of 2 give (20 + 300) × 2 = 640.
    return (damagePerTick * MegaInt(BalanceVars::incomeCoin_MultIncome) +
            maxHealth * MegaInt(BalanceVars::incomeCoin_MultHealth)) *
           MegaInt(ArkUpgradeMan::ArkUpgrades[3]);
}

void PickupCoin::Collect() {
    ++collectedCount;
    if (LevelMan* level = LevelMan::instance) level->AddMoney(coinValue);
    if (const EnemiesMan* e = enm.Get()) PlayEffect(e->coinSound, 1.0f);
}

void PickupMineral::Start() {
    // The base must run first: it finds the renderer and trail that SetColour needs, and its own
    // shifted colour is then replaced.
    PickUpMan::Start();
    SetColour(ShipCargoMan::GetMinColor(minIndex));
}

void PickupMineral::Collect() {
    ++collectedCount;
    if (ShipCargoMan* cargo = ShipCargoMan::instance) cargo->AddMineral(minIndex);
    if (const EnemiesMan* e = enm.Get()) PlayEffect(e->mineralSound, 1.0f);
}

void PickupPower::Start() {
    PickUpMan::Start();
    PowerupMan* owner = man.Get();
    Powerup* power = owner ? owner->GetRandomPower() : nullptr;
    if (!power) {
        // The base Start has already launched the homing coroutine. It is stopped so that an item
        // with no power to give cannot be collected on its way out.
        StopAllCoroutines();
        scene().Destroy(gameObject());
        return;
    }
    p = power;
    SetColour(power->colourTheme);
}

void PickupPower::Collect() {
    PowerupMan* owner = man.Get();
    if (!owner) return;
    PlayEffect(owner->pickupSound, engine::Random::Range(0.9f, 1.1f));
    // Charges the power drawn in Start, the one whose colour the item showed.
    owner->AddCharge(p.Get());
}

}  // namespace game
