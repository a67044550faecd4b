#pragma once
// The planet's reactor: its total health and regeneration, which follow the three reactor
// upgrade levels kept in the save, the slider that trades the planet's resistance against
// the damage enemies take, and the reactor menu that buys the levels. The level controller
// runs on the values, so the component lives with the game's managers and the menu's
// widgets are handed to it by the scene.
#include <array>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/shell/buy_modifiers.hpp"
#include "game/shops/bulk_buy.hpp"
#include "game/shops/upgrade_sounds.hpp"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ReactorUpgradeMan : public engine::Component {
public:
    enum class ReactorUpgradeTypes : int {
        HealthTotal = 0,
        HealthRegen = 1,
        HealthRegenAtLevel = 2
    };
    static constexpr int kTypeCount = 3;
    // The buy button's label while nothing is selected.
    static constexpr const char* kSelectText = "Select Upgrade";

    static inline ReactorUpgradeMan* instance = nullptr;

    MegaInt totalHealth;           // the planet's maximum health
    MegaInt healthRegenPerSecond;  // added to the planet's health every eleventh tick

    // --- The menu (set by the scene). One button per type, each with the children
    // "Selected", "BoughtIcon" and "Text"; the buy button's label, whose parent carries the
    // buy button's group; the slider and its two labels.
    std::array<engine::Ref<engine::CanvasGroup>, kTypeCount> UpgradeButtons;
    engine::Ref<engine::Text> BuyText;
    engine::Ref<engine::Slider> sliderUI;
    engine::Ref<engine::Text> sliderTxtAtk, sliderTxtDef;
    // Sounds, by their name in the game's sound library. The select, success and failure
    // sounds are the upgrade menus' own, which the ship menu shares.
    std::string audSelect = upgrade_sounds::kSelect;
    std::string audBuySuccess = upgrade_sounds::kBuySuccess;
    std::string audBuyFail = upgrade_sounds::kBuyFail;
    std::string audSliderClick = "ui_slider_click";

    // The selected type (-1: none) and its price as shown.
    int currentSelection = -1;
    MegaInt currentCost;

    // The saved levels, indexed by ReactorUpgradeTypes (always three entries).
    static std::vector<int>& ReactorLevels();
    static int Level(ReactorUpgradeTypes type);

    // Price of the next level: 1380 × 1.65^(L × (3u + 1)) + u + addition.
    static MegaInt UpgradeCost(ReactorUpgradeTypes selectedUpgrade, int addition);
    // The same price at level `level` of the type.
    static MegaInt CostAtLevel(ReactorUpgradeTypes type, int level, int addition);
    // Total health from the HealthTotal level: UpgradeCost(0, addition) × 0.54.
    static MegaInt GetTotalHealth(int addition);
    // Regeneration in percent: 0.5 at level 0, 2.0 at the cap.
    static float HealthRegen();
    // Percent of the total health restored after a won level: 5 at level 0, 45 at the cap.
    static float HealthRegenPerLevel();

    // Whether `type` has reached its level cap (the total health has none).
    static bool AtCap(ReactorUpgradeTypes type);

    void SetValues();
    void SetTotalHealth();
    void SetHealthRegenPerSecond();

    // One more level of `type` for its price, when the money is strictly more than the price
    // and the type is below its cap: the values follow, the satellite and the type's button
    // show it, and a new level of total health also heals half the new total. Says whether
    // it was bought; the menu's buy button and the autoplay both buy through it.
    bool BuyUpgrade(ReactorUpgradeTypes type);
    // The levels of `type` left below its cap (the total health has none), at their prices.
    static PriceLadder LadderOf(ReactorUpgradeTypes type);
    // The buy button's label for the selection in `mode`; nothing while none is selected.
    std::optional<PriceQuote> Quote(BuyMode mode) const;
    // The reactor satellite's look: the three levels against the sum of the caps.
    void UpdateModel();

    // The slider position v: saved (truncated), both the damage enemies take and the damage
    // the planet takes become 1 + v / 100, and the labels say so.
    void SetReactorSlider(float v);
    // The slider moved by the player: SetReactorSlider, and a click pitched by the position.
    void ReactorSlider(float v);
    static std::string DamageLabel(float v);
    static std::string ResistanceLabel(float v);

    // Brings the values, the menu and the planet's health in line with the saved levels: a
    // new game or planet starts at full health, a continued one at its saved health.
    void Load(bool newLoad);

    // --- The menu's handlers and view helpers.
    void BtnSelect(int index);
    // The buy button: the selection's levels the held modifiers ask for.
    void BtnBuy() { BtnBuy(buy_modifiers::Current()); }
    void BtnBuy(BuyMode mode);
    // Refreshes button r's value label; true when its type is at its cap (and so marked).
    bool UpdateButton(int r);
    void SetUpgradeText(int r, const std::string& t);
    // Nothing selected: no marker, "Select Upgrade", the buy button inert.
    void SetUpgradeSelected();
    // Type r selected: its marker, its price on the buy button, the buy button live.
    void SetUpgradeSelected(int r);
    // Marks button r bought (at its cap): the icon, half transparent and inert; or not.
    void SetUpgradeBought(int r, bool t);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    engine::CanvasGroup* Button(int r) const;
    engine::CanvasGroup* BuyGroup() const;
    static void PlaySound(const std::string& name, float pitch = 1.0f);

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
