#pragma once
// The structure shop: one button per structure kind of the planet, a detail panel for the
// selected structure (name, description, level, income, damage) and three buttons that buy
// 1, 5 or 25 levels at once. The first kind is always on offer; each further kind once the
// one before it reaches level 10. A kind without a free slot on this planet reads "No
// Space", and the planet's core explains that the Ark must move the colony on first.
//
// The selection is a kind: it picks the built structure of that kind and the kind priced.
// A save may have a gap (a kind unbuilt below a built one), so nothing here takes the
// position of a structure among those built for its kind.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/shell/buy_modifiers.hpp"
#include "game/shops/bulk_buy.hpp"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PlanetMan;
class StructButton;
class Structure;
class UIMan;

class StructureUIMan : public engine::Component {
public:
    // What the planet's core says when a kind has no room on this planet.
    static constexpr const char* kNoSpaceSpeech =
        "There is not enough space available to build that structure.\nWe must take the Ark "
        "to the next planet before we can construct it";

    // The detail panel, found below this object at creation.
    engine::Ref<engine::Text> selectionName, selectionDesc, selectionLevel, selectionDamage,
        selectionIncome;
    // Price labels of the buy-1, buy-5 and buy-25 buttons; the first buys as many levels as
    // the held modifiers ask for.
    std::array<engine::Ref<engine::Text>, 3> buyTxts;
    // What each structure button is made from; it carries a StructButton.
    engine::Prefab SelectButtonPrefab;
    // Sounds, by their name in the game's sound library.
    std::string soundBuySuccess = "ui_success";         // levels bought
    std::string soundBuySuccess2 = "ui_success_build";  // a new structure built
    std::string soundBuyFail = "ui_fail";               // not enough money
    // The rectangle the structure buttons are stacked in ("StructureButtons/Holder").
    engine::Ref<engine::RectTransform> holderRect;
    engine::Ref<UIMan> _uiMan;
    // The live buttons, in kind order.
    std::vector<engine::Ref<StructButton>> StructButtons;

    int CurrentStructureIndex() const;
    // The selected built structure; null when the selection is not built.
    Structure* CurrentStructure() const;
    // The built structure of kind `sIndex`, or null.
    Structure* BuiltStructure(int sIndex) const;

    // Button `_index` to `lState`; indexes beyond the buttons are ignored.
    void UnlockButton(int _index, int lState);
    // A "No Space" button: the core's explanation, then the shop again.
    void BtnNoSpace();
    // Rebuilds every button from the template and stacks them, the first kind on top.
    void InitStructureList();
    // Built kinds are bought; level 10 of a kind offers the next; kind 0 is always offered.
    void CheckUnlockedButtons();
    // Whether kind `sIndex` may be built: not built yet, room on the planet, and the first
    // kind or the one after a kind at level 10.
    bool CanBuild(int sIndex) const;
    // The detail panel and the buy labels for the selected structure.
    void SelectStructure();
    // Price of the next `num` levels of the selected structure, each at its own level.
    MegaInt GetCost(int num) const;
    // Price of building kind `sIndex`.
    MegaInt GetInitCost(int sIndex) const;
    std::string BuyTagText(int num) const;
    // The name kind `sIndex` goes by in the shop.
    static std::string KindName(int sIndex);
    // "Build <name> · $<price>": the label of a kind on offer.
    std::string BuildTagText(int sIndex) const;
    // The selected structure's next levels at their prices (it has no top level).
    PriceLadder LevelLadder() const;
    // The label of a buy button for `order` (in `mode`, for its count); nothing while no
    // built structure is selected.
    std::optional<PriceQuote> Quote(BuyOrder order, BuyMode mode) const;
    // Buys `i` levels of the selected structure, if the money is more than their price.
    void BuyStructure(int i);
    // The first buy button: the levels the held modifiers ask for.
    void BuyStructure(BuyMode mode);
    // Builds kind `sIndex` at level 1, if the money is more than the price.
    void BuyNewStructure(int sIndex);

    void Awake() override;

private:
    PlanetMan* Planet() const;
    // Buys `order` with the buy button `button`'s sound and, refused, its shake.
    void BuyLevels(BuyOrder order, std::size_t button);
    static void PlaySound(const std::string& name);
};

}  // namespace game
