#pragma once
// The shipyard sells two ladders of steps for money, each bought strictly in order: more
// ships in the fleet ("count" steps) and shorter repair times for damaged ships ("repair"
// steps). The two share one price ladder, alternating: count step 0, repair step 0, count
// step 1 and so on. A bought step is marked, the next one becomes available and the rest
// stay locked. The saved counts are the save's `fleetUpgrades` and `repairUpgrades`; the
// ships read the repair time from here.
//
// The component sits on the shipyard menu, whose step buttons the scene hands it: each a
// canvas group with the children "Locked" and "Bought".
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
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class ShipyardUpgradeMan : public engine::Component {
public:
    // The fleet-size ladder: at most this many ships more than the first. Eight ships still
    // sit on the ring with room between them, each repairs in 5.6 × the repair time.
    static constexpr int kCountSteps = 7;
    // One repair step per repair time after the first.
    static constexpr int kRepairSteps =
        static_cast<int>(BalanceVars::upgradeShipyard_RepairTimes.size()) - 1;
    static constexpr const char* kSelectText = "Select Upgrade";
    // Granted by the last repair step.
    static constexpr int kArmadaAchievement = 27;
    // The shipyard satellite's parts for `countLevel` fleet steps: its core and three
    // extensions spread over the ladder (the next part at steps 1, 3 and 5), never past the
    // last part, which would hide them all.
    static int SatelliteModelAt(int countLevel);

    static inline ShipyardUpgradeMan* instance = nullptr;
    // Seconds to restore one hit point of a ship (before the fleet's share).
    static inline float repairTime = BalanceVars::upgradeShipyard_RepairTimes[0];

    // --- Set by the scene: the step buttons of both ladders in step order, the buy
    // button's label (its parent carries the button's group).
    std::vector<engine::Ref<engine::CanvasGroup>> upgradesCount;
    std::vector<engine::Ref<engine::CanvasGroup>> upgradesRepair;
    engine::Ref<engine::Text> buyText;
    std::string buySuccessSound = upgrade_sounds::kBuySuccess;
    std::string buyFailSound = upgrade_sounds::kBuyFail;
    std::string selectSound = upgrade_sounds::kSelect;

    int selectionLevel = -1;
    bool isCountSelection = true;

    static int CountUpgrades();
    static void SetCountUpgrades(int v);
    static int RepairUpgrades();
    static void SetRepairUpgrades(int v);

    // The price of step `level` of a ladder: 5100 × 1210^(2 × level), one more power for
    // a repair step.
    static MegaInt CostOf(bool isCount, int level);
    // The price of the current selection.
    MegaInt GetCost() const { return CostOf(isCountSelection, selectionLevel); }
    // The steps of a ladder, and its next step (-1 when it is all bought).
    int StepCount(bool isCount) const;
    int NextStep(bool isCount) const;

    // A fresh shipyard: one ship, the first repair time (a new game and every new planet).
    void InitAsNew();
    // Every step locked but the first of each ladder, the first repair time.
    void Init();
    // The steps, the fleet and the repair time of the saved counts.
    void Load();
    // Step `lv` of a ladder is bought (or, `loading`, was bought before).
    void Unlock(bool isCount, int lv, bool loading);
    // The next step of a ladder for its price, when the money is strictly more than it;
    // whether it was bought. The menu and the autoplay buy through it.
    bool BuyStep(bool isCount);
    // The steps of a ladder from its next one to its end, at their prices.
    PriceLadder LadderOf(bool isCount) const;
    // The buy button's label for the selected step in `mode`; nothing while none is.
    std::optional<PriceQuote> Quote(BuyMode mode) const;

    // --- The menu's handlers and view helpers.
    void NewSelectionCount(int level);
    void NewSelectionRepair(int level);
    void SetSelectionGeneral();
    void ResetSelection();
    // The buy button: the selected ladder's steps the held modifiers ask for.
    void AttemptBuy() { AttemptBuy(buy_modifiers::Current()); }
    void AttemptBuy(BuyMode mode);
    void UpgradeState(engine::CanvasGroup* g, bool lockIcon, bool boughtIcon);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    engine::CanvasGroup* Step(bool isCount, int lv) const;
    engine::CanvasGroup* BuyGroup() const;
    static void PlaySound(const std::string& name);
    // The shipyard satellite shows the steps bought.
    static void ShowOnSatellite(bool isCount, int level);

    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        repairTime = BalanceVars::upgradeShipyard_RepairTimes[0];
    });
};

}  // namespace game
