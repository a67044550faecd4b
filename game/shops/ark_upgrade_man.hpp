#pragma once
// The Ark: nine permanent upgrades bought with settlers, each setting one of the game's
// global multipliers for good, and the launch that carries the colony to the next planet
// once enough waves of this one have been survived. The launch banks the settlers awaiting
// transport and starts the planet's economy again (the save game's NextPlanet); settlers and
// the Ark's upgrades stay.
//
// The component sits on an object that lives the whole game (the launch outlasts the menu
// being shown); its menu has two faces: "UpgradeButtons" (the list,
// whose buttons are made under "UpgradeButtons/Holder/HolderActual") and "LaunchMenu" (with
// its warning "LaunchMenu/Warn").
//
// The multipliers are read all over the game by slot: 0 fleet bullet damage, 1 structure
// damage, 2 ship upgrade prices, 3 coin value, 4 settlers per income, 5 stored but read by
// nothing, 6 structure upgrade prices, 7 mineral drop count, 8 money per income (9 is spare).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/shops/bulk_buy.hpp"
#include "game/shops/upgrade_sounds.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ArkUpgradeMan : public engine::Component {
public:
    static constexpr std::size_t kSlots = 10;
    static inline std::array<float, kSlots> ArkUpgrades = [] {
        std::array<float, kSlots> a{};
        a.fill(1.0f);
        return a;
    }();

    static inline ArkUpgradeMan* instance = nullptr;

    static constexpr const char* kSelectText = "Select Upgrade";
    static constexpr const char* kNotEnoughText = "Not Enough Settlers";
    static constexpr const char* kUnderAttackText =
        "Unable to launch while  under attack.\nPause the beacon in the upper left and then "
        "neutralise the threat.";
    static constexpr const char* kTooEarlyText = "Unable to launch before the completion of wave ";
    // How long the Ark glows before the colony is on the next planet.
    static constexpr float kLaunchSeconds = 5.0f;

    struct ArkUpgrade {
        std::string name;
        std::string description;
        bool unlocked = false;
    };

    // --- Set by the scene.
    engine::Ref<engine::GameObject> menu;
    std::vector<ArkUpgrade> arkUpgrades;
    // One upgrade's button: a canvas group, a clickable button among its children and the
    // texts "Name", "Description" and "Price".
    engine::Prefab buttonPrefab;
    // Where button `index` of `count` sits in the holder (the menu's layout).
    std::function<void(engine::GameObject& button, int index, int count)> placeButton;
    // The buy button's label; its parent carries the button's group.
    engine::Ref<engine::Text> textBuyBtn;
    // The launch panel's line on when the Ark may leave and who boards it.
    engine::Ref<engine::Text> txtLaunchStatus;
    // The menus' group, hidden while the Ark leaves.
    engine::Ref<engine::CanvasGroup> menuGroup;
    std::string soundSelect = upgrade_sounds::kSelect;
    std::string soundBuySuccess = upgrade_sounds::kBuySuccess;
    std::string soundBuyFail = upgrade_sounds::kBuyFail;

    // --- State.
    std::vector<engine::Ref<engine::CanvasGroup>> buttons;
    int totoalUnlockedUpgrades = 0;
    int currentSelection = -1;
    bool launchMenuOpen = false;

    bool LaunchWarning() const { return launchWarning_; }
    // Also shows or hides "LaunchMenu/Warn".
    void SetLaunchWarning(bool on);
    // True from the launch's start until the colony is on the next planet.
    bool Launching() const { return launching_; }

    // The banked settlers, through the level controller's counter when there is one.
    static MegaInt Settlers();
    static void SetSettlers(MegaInt v);
    // 1200 × 82^i settlers, and its label.
    static MegaInt GetCostAtIndex(int index);
    static std::string GetCostAtIndexAsString(int index);

    // No selection: the buy button dimmed and asking for one.
    void SetNewSelection();
    // Upgrade `index` selected: its price on the buy button, or that it cannot be afforded.
    void SetNewSelection(int index);
    // The buy button's label for the selection with the settlers now; nothing while none
    // is selected.
    std::optional<PriceQuote> Quote() const;
    // Marks an upgrade bought and sets its multiplier (`select` < 0: the current selection).
    void UnlockUpgrade(int select);
    // The Ark satellite grows with the upgrades bought.
    void LevelSat();
    // Buys the selection for strictly more settlers than its price.
    void BtnAttemptBuy();
    // Whether upgrade `index` is bought (false outside the list).
    bool Unlocked(int index) const;
    void BtnSwitchMenu() { SwitchMenu(!launchMenuOpen); }
    void BtnResetMenus();
    // The first press past the required wave warns, the second launches between levels.
    void BtnLaunch();

    void Save();
    // Rebuilds the list and the multipliers from the saved statuses.
    void Load(const std::vector<bool>& states);
    void InitStructureList();
    // The launch panel (`open`) or the upgrade list.
    void SwitchMenu(bool open);
    // When the launch window opens and how many settlers would board.
    static std::string LaunchStatus();
    // The planet after `current`: the next, or the last one again.
    static int NextPlanetLevel(int current);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine FinalLaunch();
    engine::CanvasGroup* BuyGroup() const;
    engine::GameObject* Child(const char* path) const;
    static void PlaySound(const std::string& name);
    static void CoreSays(const std::string& text);

    bool launchWarning_ = false;
    bool launching_ = false;

    static inline bool reset_ = engine::StaticReset::Add([] {
        ArkUpgrades.fill(1.0f);
        instance = nullptr;
    });
};

}  // namespace game
