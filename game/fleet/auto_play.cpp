/*
 * Plays the game by itself, one round of decisions per Update: it keeps auto fire on, moves
 * speeches along, picks the fleet's aim point, spends money between levels and starts the next
 * level. Most choices come from policy functions; the methods here gather state from the managers,
 * ask the policy and carry out its answer through the shops. WatchDamage sums up the damage during
 * a level, LevelEnded closes the sum on a win or a loss, and the record then steers the reactor
 * purchases through ReactorState.
 */
#include "game/fleet/auto_play.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/enemies/enemy_boss.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/loot/augment_orb.hpp"
#include "game/loot/powerup_policy.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/collider_man.hpp"
#include "game/shops/former_policy.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"
#include "game/shops/spending_policy.hpp"
#include "game/shops/structure_upgrade.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game {

void AutoPlay::OnEnable() {
    winToken_ = LevelMan::LvWin.Subscribe([this] { LevelEnded(false); });
    failToken_ = LevelMan::LvFail.Subscribe([this] { LevelEnded(true); });
}

void AutoPlay::OnDisable() {
    LevelMan::LvWin.Unsubscribe(winToken_);
    LevelMan::LvFail.Unsubscribe(failToken_);
}

// The level controller has loaded the save by now: its hold switch is overridden here.
void AutoPlay::Start() {
    if (EnemiesMan* enemies = EnemiesMan::instance) enemies->SetHoldNextLevel(false);
    SwitchOn();
}

void AutoPlay::SwitchOn() {
    if (UIMan* ui = UIMan::instance)
        ui->SetAutoFire(true);
    else if (ControlMan* controls = ControlMan::instance)
        controls->autoFire = true;
}

void AutoPlay::Update() {
    // Looked at in each update, so auto fire that gets switched off comes back on the next one.
    if (ControlMan* controls = ControlMan::instance; controls && !controls->autoFire) SwitchOn();

    if (TextBoxMan* box = TextBoxMan::instance; box && box->AcceptsTaps()) {
        // Time counts just while the box accepts taps and starts from zero otherwise, so each
        // speech stays up for the full reading time.
        readTimer_ += engine::Time::deltaTime;
        if (readTimer_ >= kReadingTime) {
            readTimer_ = 0.0f;
            box->SetSpeechNext();
        }
    } else {
        readTimer_ = 0.0f;
    }

    WatchDamage();
    powerup_policy::Play();
    HuntOrbs();
    // Has to follow HuntOrbs, which resets the aim point: a boss's aim then replaces an orb's, and
    // not the other way round.
    FollowBossHints();
    Spend();

    EnemiesMan* enemies = EnemiesMan::instance;
    const engine::CanvasGroup* next = enemies ? enemies->nextBtnCGrp.Get() : nullptr;
    const bool offered = next && next->Interactable() && next->gameObject().ActiveInHierarchy();
    // The Ark's step stands first in the condition so that it runs even when no next level is
    // offered; when it returns true, the next level waits. Past this line offered is true, which
    // means enemies is not null.
    if (ark_.Step(offered) || !offered) return;
    if (LevelMan::Alive && LevelMan::instance && !LevelMan::instance->InLevel() &&
        !enemies->spawning)
        enemies->BtnNextLeve();
}

void AutoPlay::WatchDamage() {
    LevelMan* level = LevelMan::instance;
    if (!level || !level->InLevel()) return;
    // The first call in a level just takes the starting values, so damage is counted from the
    // second call on.
    if (!watching_) {
        watching_ = true;
        levelPlayed_ = level->Level();
        levelDamage_ = MegaInt(0);
        lastHealth_ = level->Health();
        shareDone_ = 0.0f;
        return;
    }
    const MegaInt health = level->Health();
    // Only falls in health are added, so healing does not cancel damage: 100, 80, 90, 70 gives 20
    // + 20 = 40.
    if (health < lastHealth_) levelDamage_ += lastHealth_ - health;
    lastHealth_ = health;
    // With 30 of 40 enemies slain the share is 0.75; a total of zero leaves the last share
    // standing and avoids a division by zero.
    if (const EnemiesMan* enemies = EnemiesMan::instance; enemies && enemies->currLvTotal > 0)
        shareDone_ =
            static_cast<float>(enemies->currLvSlain) / static_cast<float>(enemies->currLvTotal);
}

void AutoPlay::HuntOrbs() {
    ControlMan* controls = ControlMan::instance;
    if (!controls) return;
    // Cleared ahead of the checks, so that each early return leaves no stale target behind.
    controls->aimPoint.reset();
    const LevelMan* level = LevelMan::instance;
    const ShipMan* ships = controls->shipMan.Get();
    if (!level || !ships || !LevelMan::Alive || !level->InLevel() || !controls->autoFire ||
        AugmentOrb::All().empty())
        return;
    orbs_.clear();
    // Copied in list order with none skipped; the index that Choose returns refers to orbs_.
    for (const AugmentOrb* o : AugmentOrb::All())
        orbs_.push_back({o->transform().Position(), o->active, o->timer});
    fleet_.guns.clear();
    // Dead ships are left out, as they have no gun to bring to bear on an orb.
    for (const auto& ship : ships->fleet)
        if (ship && ship->alive) fleet_.guns.push_back(ship->transform().Forward());
    fleet_.turnDegreesPerSecond = ShipUpgradeMan::MoveSpeed() * LevelMan::tickMult;
    fleet_.healthShare = (level->Health() / level->MaxHealth()).ToFloat();
    fleet_.reach = ControlMan::kSearchRadius;
    if (const auto i = orb_hunt::Choose(orbs_, fleet_)) controls->aimPoint = orbs_[*i].position;
}

void AutoPlay::FollowBossHints() {
    ControlMan* controls = ControlMan::instance;
    if (!controls) return;
    // Cleared first for the same reason as the aim point: bearings from an earlier frame must not
    // outlive the boss or the level.
    controls->beamBearings.clear();
    const EnemiesMan* enemies = EnemiesMan::instance;
    const LevelMan* level = LevelMan::instance;
    if (!enemies || !level || !LevelMan::Alive || !level->InLevel()) return;
    for (const auto& other : enemies->otherEnemiesList) {
        const auto* boss = dynamic_cast<const EnemyBoss*>(other.Get());
        if (!boss || !boss->alive) continue;
        bossHints_.Clear();
        boss->FightHints(bossHints_);
        // A boss without an aim point of its own leaves the orb's in place, while the bearings are
        // replaced either way. The return below means that the first living boss in the list is
        // the one followed.
        if (bossHints_.aimPoint) controls->aimPoint = bossHints_.aimPoint;
        controls->beamBearings = bossHints_.beamBearings;
        return;
    }
}

void AutoPlay::LevelEnded(bool lost) {
    // A second event for the same level finds watching_ false and changes nothing; clearing it
    // also makes WatchDamage start afresh in the next level.
    if (!watching_) return;
    watching_ = false;
    if (const LevelMan* level = LevelMan::instance) {
        MegaInt health = level->Health();
        // Damage beyond zero health is not counted: from 50 down to -30 adds 50, not 80.
        if (health < MegaInt(0)) health = MegaInt(0);
        if (health < lastHealth_) levelDamage_ += lastHealth_ - health;
    }
    // The level number is the one noted when watching began. A lost level is recorded with the
    // share of enemies slain, since its damage covers just that part; a won one counts as 1.
    damage_.AddLevel(levelDamage_, levelPlayed_, lost, lost ? shareDone_ : 1.0f);
    lossesInARow_ = lost ? lossesInARow_ + 1 : 0;
    if (const LevelMan* level = LevelMan::instance) ark_.LevelEnded(lost, level->Level());
}

reactor_policy::State AutoPlay::ReactorState() const {
    reactor_policy::State state;
    if (const LevelMan* level = LevelMan::instance) {
        state.money = level->Money();
        state.health = level->Health();
        state.maxHealth = level->MaxHealth();
        state.expectedDamage = damage_.Expected(level->Level());
    }
    const std::vector<int>& levels = ReactorUpgradeMan::ReactorLevels();
    // std::copy checks no bounds, so the state's array must have room for as many entries as the
    // shop keeps levels.
    std::copy(levels.begin(), levels.end(), state.reactorLevels.begin());
    return state;
}

void AutoPlay::SpendOnReactor() {
    LevelMan* level = LevelMan::instance;
    ReactorUpgradeMan* reactor = ReactorUpgradeMan::instance;
    if (!level || !reactor) return;
    using Types = ReactorUpgradeMan::ReactorUpgradeTypes;
    for (;;) {
        // The state is built anew for each choice because every purchase changes money, health or
        // levels. The loop ends when the policy wants nothing more or a purchase fails; without
        // the second exit a refused choice would come up again forever.
        const auto action = reactor_policy::Choose(ReactorState());
        if (!action) return;
        bool bought = false;
        switch (*action) {
            case reactor_policy::Action::HealthTotal:
                bought = reactor->BuyUpgrade(Types::HealthTotal);
                break;
            case reactor_policy::Action::HealthRegen:
                bought = reactor->BuyUpgrade(Types::HealthRegen);
                break;
            case reactor_policy::Action::HealthRegenAtLevel:
                bought = reactor->BuyUpgrade(Types::HealthRegenAtLevel);
                break;
            case reactor_policy::Action::Repair:
                bought = ColliderMan::BuyHealth();
                break;
        }
        // The shop refused what the policy chose: nothing more to buy this frame.
        if (!bought) return;
    }
}

// structureValue is what the best structure offer is worth, for the fleet's offers to be measured
// against; zero means there is none or that it is not yet known.
fleet_policy::State AutoPlay::FleetState(MegaInt structureValue) const {
    fleet_policy::State state;
    if (const LevelMan* level = LevelMan::instance) {
        state.money = level->Money();
        state.maxHealth = level->MaxHealth();
    }
    const OtherData& data = DataMan::Data();
    state.damagePerTick = data.damagePerTick;
    state.arkDamage = ArkUpgradeMan::ArkUpgrades[0];
    const std::vector<int>& levels = ShipUpgradeMan::Data();
    std::copy(levels.begin(), levels.end(), state.shipLevels.begin());
    state.countSteps = ShipyardUpgradeMan::CountUpgrades();
    state.repairSteps = ShipyardUpgradeMan::RepairUpgrades();
    if (const ShipyardUpgradeMan* yard = ShipyardUpgradeMan::instance) {
        state.countLadder = yard->StepCount(true);
        state.repairLadder = yard->StepCount(false);
    }
    state.structureValue = structureValue;
    return state;
}

void AutoPlay::SpendOnFormer(const spending_policy::ShopState& shop) {
    StructureUpgradeMan* former = StructureUpgradeMan::instance;
    LevelMan* level = LevelMan::instance;
    const PlanetMan* planet = PlanetMan::instance;
    if (!former || !level || !planet) return;
    for (;;) {
        former->CheckStatus();
        former_policy::State state;
        state.money = level->Money();
        state.reserve = reserve_;
        // Damage gained per unit of money by the best structure purchase, so 500 for a price of
        // 100 counts as 5. It stays at its default when there is no such purchase.
        if (const auto best = spending_policy::Choose(shop, state.money, reserve_))
            state.structureValue = best->damageGain / best->price;
        for (std::size_t i = 0; i < former->structureUpgrades.size(); ++i) {
            const StructureUpgrade* u = former->structureUpgrades[i].Get();
            if (!u || u->Bought() || u->Locked()) continue;
            const Structure* s = planet->StructureOfKind(u->structureIndex);
            const auto tier = static_cast<std::size_t>(u->upgradeIndex);
            if (!s || tier >= former->LevelBonuses.size()) continue;
            // What counts is the gain over the multiplier in force: going from 1.5 to 2 is a rise
            // of 0.5, so a structure worth 200 offers 100. A tier that would not raise the
            // multiplier is passed over.
            const float rise = former->LevelBonuses[tier] - s->stuctureUpgradeMult;
            if (rise <= 0.0f) continue;
            // The offer carries its place in structureUpgrades, because skipped entries make its
            // place in offers a different number.
            state.offers.push_back(
                {static_cast<int>(i), u->Cost(),
                 PlanetMan::StructDPTAtLv(s->Level(), s->structIndex) * MegaInt(rise)});
        }
        const auto pick = former_policy::Choose(state);
        if (!pick) return;
        StructureUpgrade* chosen =
            former->structureUpgrades[static_cast<std::size_t>(pick->index)].Get();
        // A refusal ends the round, as the same offer would be picked again with nothing changed.
        if (!chosen || !former->Buy(*chosen)) return;
    }
}

// False means nothing was bought, whether the shop is absent or it refused; Spend then turns to
// the structures.
bool AutoPlay::BuyForFleet(const fleet_policy::Offer& offer) {
    switch (offer.kind) {
        case fleet_policy::Kind::ShipUpgrade:
            return ShipUpgradeMan::instance &&
                   ShipUpgradeMan::instance->BuyUpgrade(
                       static_cast<ShipUpgradeMan::Upgrade>(offer.upgrade));
        case fleet_policy::Kind::CountStep:
            return ShipyardUpgradeMan::instance && ShipyardUpgradeMan::instance->BuyStep(true);
        case fleet_policy::Kind::RepairStep:
            return ShipyardUpgradeMan::instance && ShipyardUpgradeMan::instance->BuyStep(false);
    }
    return false;
}

void AutoPlay::Spend() {
    LevelMan* level = LevelMan::instance;
    PlanetMan* planet = PlanetMan::instance;
    // Nothing is bought for a planet the Ark is leaving.
    const bool leaving = ArkUpgradeMan::instance && ArkUpgradeMan::instance->Launching();
    if (!level || !planet || !LevelMan::Alive || level->InLevel() || leaving) {
        // Leaving the shopping state here makes the next break set a new reserve.
        shopping_ = false;
        return;
    }
    // Lost too often in a row: back a level, to win it again with what was bought since.
    if (lossesInARow_ >= kLossesBeforeStepDown && ColliderMan::LevelDown()) lossesInARow_ = 0;
    SpendOnReactor();
    // Sold before the reserve is set, so that on a break's first round the cargo's money counts
    // towards it.
    if (ShipCargoMan* cargo = ShipCargoMan::instance; cargo && cargo->FullSlots() > 0)
        cargo->SellAll();
    if (!shopping_) {
        shopping_ = true;
        // Fixed once per break from the money left after the reactor. Taken anew each frame, it
        // would shrink with every purchase and let the money drain away.
        reserve_ = level->Money() * MegaInt(spending_policy::kReserveShare);
    }
    spending_policy::ShopState shop;
    shop.slotCount = static_cast<int>(planet->structureHolders.size());
    shop.kindCount = static_cast<int>(planet->structureTypes.size());
    // A kind that has not been built keeps level 0.
    shop.levels.assign(static_cast<std::size_t>(shop.kindCount), 0);
    for (int k = 0; k < shop.kindCount; ++k)
        if (const Structure* s = planet->StructureOfKind(k))
            shop.levels[static_cast<std::size_t>(k)] = s->Level();
    SpendOnFormer(shop);
    // Read after SpendOnFormer, so multipliers bought a moment ago count in the choices below.
    if (const StructureUpgradeMan* former = StructureUpgradeMan::instance)
        for (int k = 0; k < shop.kindCount; ++k)
            shop.upgradeMults.push_back(former->MultiplierOf(k));

    // Each structure purchase goes through the structure's level change, which records the
    // levels and the income as a purchase in the shop does. The fleet's offers come first
    // while they add more damage for the money than the best structure offer.
    for (;;) {
        const auto purchase = spending_policy::Choose(shop, level->Money(), reserve_);
        // StructureValue itself needs a fleet state, so it gets one with the value at zero; the
        // state built next carries the result.
        const MegaInt structureValue =
            purchase ? fleet_policy::StructureValue(FleetState(MegaInt(0)), purchase->damageGain,
                                                    purchase->price)
                     : MegaInt(0);
        const fleet_policy::State fleet = FleetState(structureValue);
        if (const auto offer = fleet_policy::Choose(fleet)) {
            // The shop refused what the policy chose: the structures have their turn.
            if (BuyForFleet(*offer)) continue;
        }
        // The fleet policy can also ask to save up, which stops structure purchases even when one
        // is affordable.
        if (!purchase || fleet_policy::SaveFor(fleet)) break;
        if (purchase->build) {
            planet->InitSingleStructure(purchase->kind, 1);
            if (StructureUpgradeMan* former = StructureUpgradeMan::instance)
                former->ReactivateAllUpgrades();
        }
        Structure* s = planet->StructureOfKind(purchase->kind);
        // A kind the planet would not take: nothing more to buy this round.
        if (!s) break;
        // Paid only once the structure is known to exist, so a build that the planet refuses costs
        // nothing. A new structure is made at level 1 and an existing one goes up by one.
        level->SetMoney(level->Money() - purchase->price);
        if (!purchase->build) s->SetLevel(s->Level() + 1);
        // Keeps the shop's picture current for the next round: 0 becomes 1 after a build, 4
        // becomes 5 after an upgrade.
        shop.levels[static_cast<std::size_t>(purchase->kind)] = s->Level();
    }
}

}  // namespace game
