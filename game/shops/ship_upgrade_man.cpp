/*
 * Keeps the levels of the four ship upgrades in the save, turns them into game values, and sells
 * further levels. A purchase from the menu goes from NewSelection to AttemptBuy, which plans a
 * batch with LadderOf and runs BuyUpgrade for its steps; that takes the money, raises the level,
 * refreshes the panels and calls Apply. The value getters read the save through Level each time
 * they are called, so nothing is cached, but the fleet, weapon and hold must be told of a change
 * through Apply. UpdateUI also drops the selection, which callers have to allow for.
 */
#include "game/shops/ship_upgrade_man.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/ship_cargo_man.hpp"

namespace game {

namespace {

// The clamp keeps the index inside the table whatever the level: with 5 entries, level 9 reads
// entry 4 and level -1 reads entry 0.
template <typename T, std::size_t N>
T AtLevel(const std::array<T, N>& table, int level) {
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(N) - 1))];
}

// The shown value of upgrade u: its table at the current level, as an integer.
int ShownValue(ShipUpgradeMan::Upgrade u) {
    // The two float values lose their fraction instead of being rounded, so 12.8 shows as 12.
    switch (u) {
        case ShipUpgradeMan::moveSpeed:
            return static_cast<int>(ShipUpgradeMan::MoveSpeed());
        case ShipUpgradeMan::cargoSpace:
            return ShipUpgradeMan::CargoSpace();
        case ShipUpgradeMan::hitsTaken:
            return ShipUpgradeMan::TotalHealth();
        case ShipUpgradeMan::damage:
            return static_cast<int>(ShipUpgradeMan::DmgPercent());
    }
    return 0;
}

// An unusable group stays visible at half strength; it is dimmed and inert, not hidden.
void SetShown(engine::CanvasGroup& group, bool usable) {
    group.SetInteractable(usable);
    group.SetAlpha(usable ? 1.0f : 0.5f);
}

}  // namespace

// Returns a reference into the save, so a change to an entry is a change to the saved level. A
// list of the wrong length is brought to four entries first: missing ones start at 0, extra ones
// are cut off.
std::vector<int>& ShipUpgradeMan::Data() {
    std::vector<int>& levels = DataMan::Data().shipUpgradeLevels;
    if (levels.size() != kUpgradeCount) levels.resize(kUpgradeCount, 0);
    return levels;
}

int ShipUpgradeMan::Level(Upgrade u) {
    int& level = Data()[static_cast<std::size_t>(u)];
    if (level > kTopLevels[u]) level = kTopLevels[u];
    return std::max(0, level);
}

float ShipUpgradeMan::MoveSpeed() {
    return AtLevel(BalanceVars::upgradeShip_MoveSpeed, Level(moveSpeed));
}

int ShipUpgradeMan::CargoSpace() {
    return AtLevel(BalanceVars::upgradeShip_CargoSpace, Level(cargoSpace));
}

int ShipUpgradeMan::TotalHealth() {
    return AtLevel(BalanceVars::upgradeShip_HitsTaken, Level(hitsTaken));
}

float ShipUpgradeMan::DmgPercent() {
    return AtLevel(BalanceVars::upgradeShip_DmgPercent, Level(damage));
}

// The price grows by the multiplier with each step of the index, so step 1 costs 1540 × 6.5 =
// 10010 before the Ark's factor. That factor is read on each call, so a change to it moves all
// later prices.
MegaInt ShipUpgradeMan::GetCost(int index) {
    return MegaInt::PowerMult(MegaInt(BalanceVars::upgradeShip_CostBase),
                              BalanceVars::upgradeShip_CostMult, index) *
           MegaInt(ArkUpgradeMan::ArkUpgrades[2]);
}

// The four upgrades take separate steps in turn: at level 0 they stand on steps 1 to 4, and
// moveSpeed at level 1 follows on step 5. Cargo space at level 2 is on step 4 × 2 + 1 + 1 = 10.
MegaInt ShipUpgradeMan::CostOf(Upgrade u) {
    return GetCost(kUpgradeCount * Level(u) + static_cast<int>(u) + 1);
}

bool ShipUpgradeMan::BuyUpgrade(Upgrade u) {
    LevelMan* level = LevelMan::instance;
    if (!level || AtTop(u)) return false;
    // Read before the level rises, since CostOf depends on the level; taken afterwards it would be
    // the price of the following one.
    const MegaInt price = CostOf(u);
    // Money equal to the price is refused: at a price of 10010 the player needs more than 10010.
    if (!(level->Money() > price)) return false;
    level->SetMoney(level->Money() - price);
    ++Data()[static_cast<std::size_t>(u)];
    // Sets currentSelection back to -1, so a caller that still needs the selection must keep its
    // own copy.
    UpdateUI();
    Apply(u);
    return true;
}

// Has to run after the level has risen, because the systems called here read the new value through
// the getters.
void ShipUpgradeMan::Apply(Upgrade u) {
    ShipMan* ships = ShipMan::instance;
    switch (u) {
        case moveSpeed:
            if (ships) ships->InitThrusters();
            break;
        case cargoSpace:
            if (ships) ships->UpdateShipModels();
            // Opens the added slots at once; the minerals already in the hold stay where they are.
            if (ShipCargoMan::instance) ShipCargoMan::instance->SetActiveSlots();
            break;
        case hitsTaken:
            if (ships) {
                ships->UpdateShipTextures();
                ships->RepairAllShips();
            }
            break;
        case damage:
            // The pool's rebuild sets the bullets' damage for the new weapon as well.
            if (WeaponMan::instance)
                WeaponMan::instance->InitBullets();
            else if (EnemiesMan::instance)
                EnemiesMan::instance->SetDamagePerPlayerBullet();
            break;
    }
}

// The level is captured when the ladder is made, so its prices stay put while BuyUpgrade raises
// the real level. For cargo space at level 2, k = 0, 1, 2 give steps 10, 14 and 18. At the top
// level the ladder has no steps.
PriceLadder ShipUpgradeMan::LadderOf(Upgrade u) {
    const int level = Level(u);
    return {kTopLevels[u] - level, [u, level](int k) {
                return GetCost(kUpgradeCount * (level + k) + static_cast<int>(u) + 1);
            }};
}

std::optional<PriceQuote> ShipUpgradeMan::Quote(BuyMode mode) const {
    if (currentSelection < 0 || currentSelection >= kUpgradeCount || !LevelMan::instance)
        return std::nullopt;
    const auto u = static_cast<Upgrade>(currentSelection);
    // The same plan that AttemptBuy makes, so the label and the purchase agree as long as money,
    // level and mode stay the same.
    const BulkPlan plan =
        PlanBulk(LadderOf(u), buy_modifiers::OrderOf(mode), LevelMan::instance->Money());
    return QuotePlan(mode, plan, [](MegaInt total) { return AmountText(total) + " credits"; });
}

void ShipUpgradeMan::PlaySound(const std::string& name) {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general);
}

engine::CanvasGroup* ShipUpgradeMan::BuyGroup() const {
    if (!buyText) return nullptr;
    engine::Transform* parent = buyText->transform().Parent();
    return parent ? parent->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

void ShipUpgradeMan::NewSelection(int upgradeIndex) {
    PlaySound(audSelect);
    const bool valid = upgradeIndex >= 0 && upgradeIndex < kUpgradeCount;
    currentSelection = upgradeIndex;
    currentCost = valid ? CostOf(static_cast<Upgrade>(upgradeIndex)) : MegaInt(0);
    if (engine::CanvasGroup* buy = BuyGroup()) SetShown(*buy, true);
    if (buyText) buyText->text = AmountText(currentCost) + " credits";
    // Past this point the index is used on btns, which has only the four upgrades' entries.
    if (!valid) return;
    if (engine::Button* b = btns[static_cast<std::size_t>(upgradeIndex)].Get())
        if (engine::EventSystem* events = engine::EventSystem::Current())
            events->SetSelectedGameObject(&b->gameObject());
}

void ShipUpgradeMan::AttemptBuy(BuyMode mode) {
    if (currentSelection < 0 || currentSelection >= kUpgradeCount || !LevelMan::instance) return;
    const auto u = static_cast<Upgrade>(currentSelection);
    // Kept because the first successful BuyUpgrade resets currentSelection through UpdateUI.
    const int selection = currentSelection;
    const BulkPlan plan =
        PlanBulk(LadderOf(u), buy_modifiers::OrderOf(mode), LevelMan::instance->Money());
    // BuyUpgrade checks money and top level again for each step, so the plan alone takes no money.
    // A result of 0 means that no step was bought, and the refusal is played.
    if (BuyBulk(plan, [this, u] { return BuyUpgrade(u); }) == 0) {
        PlaySound(audBuyFail);
        RefusalShake::PlayOnParentOf(buyText.Get());
        return;
    }
    PlaySound(audBuySuccess);
    // Selects the upgrade again so that its next price appears and the button can be pressed
    // again. At the top there is no next level, so the menu stays unselected.
    if (!AtTop(u)) NewSelection(selection);
}

void ShipUpgradeMan::UpdateUI() {
    for (int i = 0; i < kUpgradeCount; ++i) {
        const auto u = static_cast<Upgrade>(i);
        UpdateIndividualUIPanel(valueTexts[static_cast<std::size_t>(i)].Get(), ShownValue(u),
                                !AtTop(u), kUnits[static_cast<std::size_t>(i)]);
    }
    currentSelection = -1;
    if (engine::CanvasGroup* buy = BuyGroup()) SetShown(*buy, false);
    if (buyText) buyText->text = kSelectText;
}

// The flag u means that a further level can be bought. When it is false, the panel is dimmed and
// its "BoughtIcon" appears.
void ShipUpgradeMan::UpdateIndividualUIPanel(engine::Text* t, int l, bool u, const std::string& s) {
    if (!t) return;
    t->text = std::to_string(l) + " " + s;
    engine::Transform* panel = t->transform().Parent();
    if (!panel) return;
    if (auto* group = panel->gameObject().GetComponent<engine::CanvasGroup>()) SetShown(*group, u);
    if (engine::GameObject* icon = panel->gameObject().FindChild("BoughtIcon")) icon->SetActive(!u);
}

void ShipUpgradeMan::UpdateIndividualUIPanel(engine::Text* t, float l, bool u,
                                             const std::string& s) {
    UpdateIndividualUIPanel(t, static_cast<int>(l), u, s);
}

// Switches the two sub-menus in opposite directions, so they are not shown together. The stored
// flag is what the SwitchMenu without an argument flips.
void ShipUpgradeMan::SetCurrentTitle(bool v) {
    currentTitle = v;
    if (Title) Title->text = v ? "Ship Upgrades" : "Ship Cargo";
    if (engine::GameObject* upgrades = gameObject().FindChild("MenuUpgrades"))
        upgrades->SetActive(v);
    if (engine::GameObject* cargo = gameObject().FindChild("MenuCargo")) cargo->SetActive(!v);
}

// The cargo slots are not handled here, since ShipCargoMan::Load sets its own active slots.
void ShipUpgradeMan::Load() {
    UpdateUI();
    if (ShipMan* ships = ShipMan::instance) {
        ships->InitThrusters();
        ships->UpdateShipTextures();
    }
}

}  // namespace game
