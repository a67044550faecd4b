/*
 * Runs the shipyard's two ladders of steps, one for the size of the fleet and one for its repair
 * time, each bought strictly in order. The save holds only the number of steps bought on each
 * ladder, which is also the index of the next one; panels, satellite and repairTime are derived
 * from it. Unlock is the one place where a step takes effect: BuyStep calls it after taking the
 * money, and Load replays it for the saved steps. A menu selection is accepted only while it
 * matches NextStep, and AttemptBuy clears it before buying.
 */
#include "game/shops/shipyard_upgrade_man.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

constexpr const auto& kRepairTimes = BalanceVars::upgradeShipyard_RepairTimes;

void ShowChild(engine::CanvasGroup& g, const char* name, bool on) {
    if (engine::GameObject* o = g.gameObject().FindChild(name)) o->SetActive(on);
}

}  // namespace

int ShipyardUpgradeMan::CountUpgrades() {
    return DataMan::Data().fleetUpgrades;
}

void ShipyardUpgradeMan::SetCountUpgrades(int v) {
    DataMan::Data().fleetUpgrades = v;
}

int ShipyardUpgradeMan::RepairUpgrades() {
    return DataMan::Data().repairUpgrades;
}

void ShipyardUpgradeMan::SetRepairUpgrades(int v) {
    DataMan::Data().repairUpgrades = v;
}

// Both ladders share one price curve and take turns on it: fleet steps use the even exponents,
// repair steps the odd ones. Fleet level 0 has exponent 0, repair level 0 has 1, fleet level 1 has
// 2 and repair level 1 has 3.
MegaInt ShipyardUpgradeMan::CostOf(bool isCount, int level) {
    return MegaInt::PowerMult(MegaInt(BalanceVars::upgradeShipyard_CostBase),
                              BalanceVars::upgradeShipyard_CostMult, 2 * level + (isCount ? 0 : 1));
}

int ShipyardUpgradeMan::StepCount(bool isCount) const {
    // Without the menu's buttons the ladders keep the game's own lengths.
    const auto& steps = isCount ? upgradesCount : upgradesRepair;
    if (!steps.empty()) return static_cast<int>(steps.size());
    return isCount ? kCountSteps : kRepairSteps;
}

// The number bought doubles as the index of the next step: on a ladder of 5, three bought gives 3.
// A finished ladder gives -1, which the callers take as nothing left to sell.
int ShipyardUpgradeMan::NextStep(bool isCount) const {
    const int bought = isCount ? CountUpgrades() : RepairUpgrades();
    return bought >= 0 && bought < StepCount(isCount) ? bought : -1;
}

// Returns null for a level outside the list, which includes each level when the menu has no
// buttons. UpgradeState ignores null, so callers can pass the result straight on.
engine::CanvasGroup* ShipyardUpgradeMan::Step(bool isCount, int lv) const {
    const auto& steps = isCount ? upgradesCount : upgradesRepair;
    if (lv < 0 || lv >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<std::size_t>(lv)].Get();
}

engine::CanvasGroup* ShipyardUpgradeMan::BuyGroup() const {
    if (!buyText) return nullptr;
    engine::Transform* parent = buyText->transform().Parent();
    return parent ? parent->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

void ShipyardUpgradeMan::PlaySound(const std::string& name) {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general);
}

// Spreads the satellite's parts 1 to 3 over the fleet steps, rounding up so that the first step
// already shows a part. With ten steps, say, level 0 gives 9 / 10 = 0, level 1 gives 12 / 10 = 1,
// level 4 gives 21 / 10 = 2 and level 7 gives 30 / 10 = 3.
int ShipyardUpgradeMan::SatelliteModelAt(int countLevel) {
    constexpr int kLastPart = 3;
    const int steps = std::clamp(countLevel, 0, kCountSteps);
    return (steps * kLastPart + kCountSteps - 1) / kCountSteps;
}

// The ladders change different things on the same satellite, its model and its material, so
// neither overwrites what the other shows.
void ShipyardUpgradeMan::ShowOnSatellite(bool isCount, int level) {
    if (isCount)
        SatelliteMan::SetModelLevel(SatelliteMan::shipyard, SatelliteModelAt(level));
    else
        SatelliteMan::SetMatLevel(SatelliteMan::shipyard, level);
}

// The two flags give three states: locked, bought, or, with both false, on sale. Only the last can
// be pressed.
void ShipyardUpgradeMan::UpgradeState(engine::CanvasGroup* g, bool lockIcon, bool boughtIcon) {
    if (!g) return;
    const bool usable = !lockIcon && !boughtIcon;
    g->SetInteractable(usable);
    g->SetAlpha(usable ? 1.0f : 0.5f);
    ShowChild(*g, "Locked", lockIcon);
    ShowChild(*g, "Bought", boughtIcon);
}

// Locks all steps, then puts the first of each ladder on sale. The saved counts are not touched,
// so Load can call this first and still read them.
void ShipyardUpgradeMan::Init() {
    repairTime = kRepairTimes[0];
    for (const auto& g : upgradesCount) UpgradeState(g.Get(), true, false);
    for (const auto& g : upgradesRepair) UpgradeState(g.Get(), true, false);
    UpgradeState(Step(true, 0), false, false);
    UpgradeState(Step(false, 0), false, false);
    ResetSelection();
}

// The counts are zeroed before InitShips so that the fleet is built at its starting size.
void ShipyardUpgradeMan::InitAsNew() {
    SetCountUpgrades(0);
    SetRepairUpgrades(0);
    if (ShipMan::instance) ShipMan::instance->InitShips();
    ShowOnSatellite(true, 0);
    ShowOnSatellite(false, 0);
    Init();
}

void ShipyardUpgradeMan::Load() {
    Init();
    // Only steps the ladders have: a save is held to their lengths when it is read.
    const int count = std::min(CountUpgrades(), StepCount(true));
    const int repair = std::min(RepairUpgrades(), StepCount(false));
    // The steps must be replayed upwards, because each Unlock marks its own step as bought and
    // puts the following one on sale. With 3 saved steps, 0 to 2 end up bought and 3 on sale; in
    // the opposite order, bought steps would be offered again.
    for (int lv = 0; lv < count; ++lv) Unlock(true, lv, true);
    for (int lv = 0; lv < repair; ++lv) Unlock(false, lv, true);
    // The fleet of the saved size, built once.
    if (ShipMan::instance) ShipMan::instance->InitShips();
}

// lv is the index of the step, while level is the number of steps owned once it is bought. With
// loading set, the save is not written and the fleet is not rebuilt here.
void ShipyardUpgradeMan::Unlock(bool isCount, int lv, bool loading) {
    const int level = lv + 1;
    ShowOnSatellite(isCount, level);
    if (!isCount) {
        const int last = static_cast<int>(kRepairTimes.size()) - 1;
        // Entry 0 is the time with no step bought, so the first step, lv 0, selects entry 1. The
        // clamp holds the last time if the ladder is longer than the table.
        repairTime = kRepairTimes[static_cast<std::size_t>(std::clamp(level, 0, last))];
        // The fastest repair crews earn "A Veritable Armada" (a load reports it again).
        if (level == last && AchiMan::instance) AchiMan::instance->UnlockAchi(kArmadaAchievement);
    }
    if (!loading) (isCount ? SetCountUpgrades : SetRepairUpgrades)(level);
    UpgradeState(Step(isCount, lv), false, true);
    // The last step has no successor to put on sale.
    if (lv < StepCount(isCount) - 1) UpgradeState(Step(isCount, lv + 1), false, false);
    // A load builds the fleet once, after its last step.
    if (isCount && !loading && ShipMan::instance) ShipMan::instance->InitShips();
}

// Works from the save, not the menu's selection, so it can be repeated: Unlock raises the saved
// count, and the next call finds the following step and its price. As with the ship upgrades,
// money equal to the price is not enough.
bool ShipyardUpgradeMan::BuyStep(bool isCount) {
    LevelMan* money = LevelMan::instance;
    const int step = NextStep(isCount);
    if (!money || step < 0) return false;
    const MegaInt cost = CostOf(isCount, step);
    if (!(money->Money() > cost)) return false;
    money->SetMoney(money->Money() - cost);
    Unlock(isCount, step, false);
    return true;
}

// The step is captured by value, so the prices do not shift while BuyStep advances the ladder. A
// fleet ladder of 5 with 2 bought has 3 steps left, at exponents 4, 6 and 8. A finished ladder
// yields an empty result.
PriceLadder ShipyardUpgradeMan::LadderOf(bool isCount) const {
    const int step = NextStep(isCount);
    if (step < 0) return {};
    return {StepCount(isCount) - step,
            [isCount, step](int k) { return CostOf(isCount, step + k); }};
}

std::optional<PriceQuote> ShipyardUpgradeMan::Quote(BuyMode mode) const {
    // The same test as in AttemptBuy, so no price is quoted for a step that could not be bought.
    if (selectionLevel < 0 || selectionLevel != NextStep(isCountSelection) || !LevelMan::instance)
        return std::nullopt;
    const BulkPlan plan = PlanBulk(LadderOf(isCountSelection), buy_modifiers::OrderOf(mode),
                                   LevelMan::instance->Money());
    return QuotePlan(mode, plan, [](MegaInt total) { return AmountText(total) + " credits"; });
}

// Ladder and level are stored first, since SetSelectionGeneral receives neither as an argument.
void ShipyardUpgradeMan::NewSelectionCount(int level) {
    isCountSelection = true;
    selectionLevel = level;
    SetSelectionGeneral();
}

void ShipyardUpgradeMan::NewSelectionRepair(int level) {
    isCountSelection = false;
    selectionLevel = level;
    SetSelectionGeneral();
}

void ShipyardUpgradeMan::SetSelectionGeneral() {
    PlaySound(selectSound);
    if (buyText) buyText->text = AmountText(GetCost()) + " credits";
    if (engine::CanvasGroup* buy = BuyGroup()) {
        buy->SetInteractable(true);
        buy->SetAlpha(1.0f);
    }
}

// The -1 makes Quote and AttemptBuy return early until a step is chosen again.
void ShipyardUpgradeMan::ResetSelection() {
    selectionLevel = -1;
    if (buyText) buyText->text = kSelectText;
    if (engine::CanvasGroup* buy = BuyGroup()) {
        buy->SetInteractable(false);
        buy->SetAlpha(0.5f);
    }
}

void ShipyardUpgradeMan::AttemptBuy(BuyMode mode) {
    // Only the next step of a ladder is on sale (the buttons of the others are inert).
    if (selectionLevel < 0 || selectionLevel != NextStep(isCountSelection)) return;
    const LevelMan* level = LevelMan::instance;
    const bool isCount = isCountSelection;
    const BulkPlan plan =
        level ? PlanBulk(LadderOf(isCount), buy_modifiers::OrderOf(mode), level->Money())
              : BulkPlan{};
    // Decided from the plan, before any step is bought, so a refusal leaves the selection in place
    // for another try.
    if (!plan.affordable) {
        PlaySound(buyFailSound);
        RefusalShake::PlayOnParentOf(buyText.Get());
        return;
    }
    PlaySound(buySuccessSound);
    // Safe to clear before the purchase, because the plan is already made and isCount is a local
    // copy. Afterwards the player has to choose the next step anew.
    ResetSelection();
    BuyBulk(plan, [this, isCount] { return BuyStep(isCount); });
}

}  // namespace game
