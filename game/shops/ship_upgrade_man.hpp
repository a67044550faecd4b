#pragma once
// The ship menu's upgrades: move speed, cargo space, hits taken and damage, bought for
// money and shared by every ship of the fleet. The levels live in the save; the values
// they select (the tables of the balance table) are read from here by the fleet, the
// weapon and the cargo hold. The four upgrades climb one shared price ladder: step
// 4 × level + upgrade + 1, so even at level 0 each costs more than the one before it.
//
// The component sits on the ship menu, whose widgets the scene hands it: one panel per
// upgrade (a canvas group with the value label and a child "BoughtIcon"), the buy button's
// label (its parent carries the button's group) and the title; its own children
// "MenuUpgrades" and "MenuCargo" are the two sub-menus.
#include <array>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/mega_int.hpp"
#include "game/shell/buy_modifiers.hpp"
#include "game/shops/bulk_buy.hpp"
#include "game/shops/upgrade_sounds.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class ShipUpgradeMan : public engine::Component {
public:
    // The entries of the saved ship upgrade levels.
    enum Upgrade { moveSpeed = 0, cargoSpace = 1, hitsTaken = 2, damage = 3 };
    static constexpr int kUpgradeCount = 4;

    // The top level of each upgrade: the last entry of its table.
    static constexpr std::array<int, kUpgradeCount> kTopLevels{
        static_cast<int>(BalanceVars::upgradeShip_MoveSpeed.size()) - 1,
        static_cast<int>(BalanceVars::upgradeShip_CargoSpace.size()) - 1,
        static_cast<int>(BalanceVars::upgradeShip_HitsTaken.size()) - 1,
        static_cast<int>(BalanceVars::upgradeShip_DmgPercent.size()) - 1};
    // Unit labels of the values, by upgrade.
    static constexpr std::array<const char*, kUpgradeCount> kUnits{"Km/H", "Slots", "hits", "%"};
    static constexpr const char* kSelectText = "Select Upgrade";

    static inline ShipUpgradeMan* instance = nullptr;

    // --- The menu (set by the scene).
    engine::Ref<engine::Text> buyText;
    engine::Ref<engine::Text> Title;
    // The four upgrade buttons by index; the selected one gets the interface's focus.
    std::array<engine::Ref<engine::Button>, kUpgradeCount> btns;
    // The value labels by index (MoveSpeedText, CargoSpaceText, TotalHealthText,
    // DmgPercentText); each label's parent is its upgrade's panel.
    std::array<engine::Ref<engine::Text>, kUpgradeCount> valueTexts;
    std::string audSelect = upgrade_sounds::kSelect;
    std::string audBuySuccess = upgrade_sounds::kBuySuccess;
    std::string audBuyFail = upgrade_sounds::kBuyFail;

    bool currentTitle = true;
    int currentSelection = -1;
    MegaInt currentCost;

    // The saved levels (always four entries).
    static std::vector<int>& Data();
    // The level of `u`; a saved level past its table is written back as the table's last.
    static int Level(Upgrade u);
    static bool AtTop(Upgrade u) { return Level(u) >= kTopLevels[u]; }
    static float MoveSpeed();
    static int CargoSpace();
    static int TotalHealth();
    static float DmgPercent();

    // 1540 × 6.5^index × the Ark's ship-price factor.
    static MegaInt GetCost(int index);
    // The price of the next level of `u`: step 4 × level + u + 1 of the ladder.
    static MegaInt CostOf(Upgrade u);

    // One more level of `u` for its price, when the money is strictly more than the price
    // and `u` is below its top: the money goes, the level rises, the panels follow and the
    // upgrade takes effect. Says whether it bought; the menu and the autoplay buy through it.
    bool BuyUpgrade(Upgrade u);
    // What a new level of `u` changes in the fleet, the weapon and the hold.
    static void Apply(Upgrade u);
    // The levels of `u` left below its top, at their prices.
    static PriceLadder LadderOf(Upgrade u);
    // The buy button's label for the selection in `mode`; nothing while none is selected.
    std::optional<PriceQuote> Quote(BuyMode mode) const;

    // --- The menu's handlers and view helpers.
    void NewSelection(int upgradeIndex);
    // The buy button: the selection's levels the held modifiers ask for.
    void AttemptBuy() { AttemptBuy(buy_modifiers::Current()); }
    void AttemptBuy(BuyMode mode);
    void UpdateUI();
    void UpdateIndividualUIPanel(engine::Text* t, int l, bool u, const std::string& s);
    void UpdateIndividualUIPanel(engine::Text* t, float l, bool u, const std::string& s);
    // True: "Ship Upgrades" with its sub-menu; false: "Ship Cargo".
    void SetCurrentTitle(bool v);
    void SwitchMenu(bool upgradeMenu) { SetCurrentTitle(upgradeMenu); }
    void SwitchMenu() { SetCurrentTitle(!currentTitle); }

    // The panels, thrusters and hull textures of the saved levels (after a load and on
    // every new planet).
    void Load();

    void Awake() override { instance = this; }
    // Leaving the menu drops the selection.
    void OnDisable() override { UpdateUI(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    engine::CanvasGroup* BuyGroup() const;
    static void PlaySound(const std::string& name);

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
