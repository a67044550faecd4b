#pragma once
// The former's menu: a tree of upgrade buttons (the direct children of this object, whose
// order is the order of the saved statuses), lines from each upgrade's prerequisites down
// to it, and a detail panel with the chosen upgrade's name, description, price and buy
// button. Money equal to the price is enough here. Bought upgrades stay bought across
// planets and are applied again after every load, whenever a structure is built and after
// a move to a new planet; the former satellite grows with the share bought.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/shops/bulk_buy.hpp"
#include "game/shops/upgrade_sounds.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PlanetMan;
class StructureUpgrade;

class StructureUpgradeMan : public engine::Component {
public:
    static constexpr const char* kTitle = "Former";
    static constexpr const char* kPrompt = "Select an upgrade for more information";

    static inline StructureUpgradeMan* instance = nullptr;

    std::vector<engine::Ref<StructureUpgrade>> structureUpgrades;
    engine::Ref<PlanetMan> planetMan;
    engine::Ref<engine::Text> titleText, descriptionText, costText;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<StructureUpgrade> currentSelection;
    // A structure's damage multiplier by the tier of its upgrade.
    std::vector<float> LevelBonuses;
    std::string soundSelect = upgrade_sounds::kSelect;
    std::string soundBuySuccess = upgrade_sounds::kBuySuccess;
    std::string soundBuyFail = upgrade_sounds::kBuyFail;
    // The tree's connecting lines: thin images under `lineHolder`, which covers the same
    // rectangle as this object and is drawn beneath it.
    std::vector<engine::Ref<engine::Image>> lines;
    engine::Ref<engine::GameObject> lineHolder;
    engine::Color lineColour{1.0f};
    float lineWidth = 2.0f;

    // The former satellite's model level from the share of upgrades bought.
    void SetSatLv();
    // Applies every upgrade the save marks bought to the structures built, and the
    // satellite's level.
    void ReactivateAllUpgrades();
    // Writes every upgrade's bought flag into the progress record, in list order.
    void Save();
    // The detail panel's prompt, with nothing chosen and the buy button hidden.
    void ChangeSelectionVariables();
    // The detail panel for `newSelection`, with its price on the buy button.
    void ChangeSelectionVariables(StructureUpgrade& newSelection);
    // The buy button's price for the selection, paid or not with the money now (equal money
    // is enough here); nothing while none is chosen.
    std::optional<PriceQuote> Quote() const;
    // The buy button: buys the chosen upgrade.
    void AttemptBuy();
    // Buys `upgrade` when it is on offer and the money reaches its price; whether it did.
    bool Buy(StructureUpgrade& upgrade);
    void FillStructureList();
    // Re-derives every upgrade's lock (when the menu opens and after a purchase).
    void CheckStatus();
    int BoughtCount() const;
    // The damage multiplier the upgrades bought give kind `kind` (1 with none bought).
    float MultiplierOf(int kind) const;
    // Lays a line from each prerequisite's bottom anchor to its dependent's top anchor.
    void DrawLines();

    void Awake() override;
    // Lines follow the tree when the screen's size moves its buttons.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void PlaySound(const std::string& name);
    // Marks the current selection's button, and only it.
    void MarkSelection() const;
    engine::Image& Line(std::size_t index);
    // The rectangle's centre in `lineHolder`'s own units.
    engine::Vec2 InHolder(const engine::GameObject& anchor) const;

    engine::Vec2 linesDrawnFor_{-1.0f};

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
