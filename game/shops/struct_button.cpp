/*
 * Translates a button's state into its look and its click action. LockState is the way in: it
 * drops the old click handler, draws the new state through Show and subscribes the handler that
 * fits. The handlers call back into the shop with the button's index, so btnIndex and
 * _structureUIMan must be set before the first LockState.
 */
#include "game/shops/struct_button.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/structure_ui_man.hpp"

namespace game {

namespace {

constexpr char32_t kLockedGlyph = engine::icons::kMinus;
constexpr char32_t kBuildGlyph = engine::icons::kPlus;
constexpr char32_t kBuiltGlyph = engine::icons::kHome;
constexpr char32_t kMaxedGlyph = engine::icons::kStar;
constexpr char32_t kNoSpaceGlyph = engine::icons::kClose;

}  // namespace

void StructButton::LockState(int _state) {
    // An equal state passes through and is drawn again, which is how a bought button picks up a
    // new level. A lower one is ignored, so offering a kind that is already bought (1 against 2)
    // changes nothing.
    if (currentState > _state) return;
    currentState = _state;
    // Without this, a repeated call would add a second handler and one press would act twice.
    if (buttonActual) buttonActual->onClick.Clear();
    StructureUIMan* shop = _structureUIMan.Get();
    const int index = btnIndex;
    // The handlers keep this reference, not the raw pointer, and test it when pressed, so a press
    // does nothing once the shop is gone.
    engine::Ref<StructureUIMan> owner = _structureUIMan;
    switch (_state) {
        case locked:
            Show(kDimAlpha, false, "locked", "", kLockedGlyph, nullptr);
            break;
        case unlocked:
            Show(1.0f, true, shop ? shop->BuildTagText(index) : std::string{}, "NOT YET BUILT",
                 kBuildGlyph, nullptr);
            if (buttonActual)
                buttonActual->onClick.Subscribe([owner, index] {
                    if (owner) owner->BuyNewStructure(index);
                });
            break;
        case bought: {
            // With no structure found, the name and level stay empty and the glyph stands in for
            // the picture.
            const Structure* built = shop ? shop->BuiltStructure(index) : nullptr;
            Show(1.0f, true, built ? built->structureName : std::string{},
                 built ? "LEVEL " + std::to_string(built->Level()) : "", kBuiltGlyph,
                 built ? built->thumbnail : nullptr);
            if (buttonActual)
                buttonActual->onClick.Subscribe([owner, index] {
                    if (owner && owner->_uiMan) owner->_uiMan->ViewStructure(index, false, true);
                });
            break;
        }
        case maxed:
            Show(kDimAlpha, false, "Maxed", "", kMaxedGlyph, nullptr);
            break;
        // The highest state, so a later unlock cannot put the kind on offer. It is dimmed but
        // still takes presses, because a press brings the explanation.
        case noSpace:
            Show(kDimAlpha, true, "No Space", "", kNoSpaceGlyph, nullptr);
            if (buttonActual)
                buttonActual->onClick.Subscribe([owner] {
                    if (owner) owner->BtnNoSpace();
                });
            break;
        default:
            break;
    }
}

std::optional<PriceQuote> StructButton::Quote() const {
    const StructureUIMan* shop = _structureUIMan.Get();
    // A price is quoted in the unlocked state alone, and money equal to the price counts as not
    // enough, as in BuyNewStructure.
    if (currentState != unlocked || !shop || !LevelMan::instance) return std::nullopt;
    return PriceQuote{shop->BuildTagText(btnIndex),
                      LevelMan::instance->Money() > shop->GetInitCost(btnIndex)};
}

void StructButton::SetSelected(bool on) {
    if (selectedRing) selectedRing->gameObject().SetActive(on);
}

void StructButton::Show(float alpha, bool interactable, std::string label, std::string line,
                        char32_t symbol, engine::TexturePtr picture) {
    if (cGroup) {
        cGroup->SetAlpha(alpha);
        cGroup->SetInteractable(interactable);
    }
    if (txt) txt->text = std::move(label);
    if (caption) caption->text = std::move(line);
    if (thumb) {
        // The picture and the glyph exclude each other: a null picture hides the thumbnail and
        // shows the glyph.
        thumb->gameObject().SetActive(picture != nullptr);
        thumb->texture = picture;
    }
    if (glyph) {
        glyph->gameObject().SetActive(picture == nullptr);
        glyph->icon = symbol;
    }
}

}  // namespace game
