#pragma once
// One button of the structure shop, standing for one structure kind. Its state only rises:
// locked, then unlocked (on offer at its price), then bought (it selects the structure);
// maxed and "no space" are the dead ends. Every state change rebinds its click.
#include <optional>
#include <string>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/shops/bulk_buy.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class StructureUIMan;

class StructButton : public engine::Component {
public:
    enum LockStates { locked = 0, unlocked = 1, bought = 2, maxed = 3, noSpace = 4 };

    // Alpha of a button that cannot be used (or only explains why).
    static constexpr float kDimAlpha = 0.4f;

    engine::Ref<engine::CanvasGroup> cGroup;
    engine::Ref<engine::Text> txt;
    engine::Ref<StructureUIMan> _structureUIMan;
    int btnIndex = 0;
    int currentState = locked;
    engine::Ref<engine::Button> buttonActual;
    // The look: a line above the label, the kind's picture once it is built, a glyph
    // standing in for it before, and the ring of the selected structure.
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Image> thumb;
    engine::Ref<engine::Image> glyph;
    engine::Ref<engine::Image> selectedRing;

    // Moves the button to `_state` unless it already stands higher.
    void LockState(int _state);
    // The label of a kind on offer, paid or not with the money now; nothing in any other
    // state.
    std::optional<PriceQuote> Quote() const;
    // Rings the button of the structure the shop shows.
    void SetSelected(bool on);

private:
    void Show(float alpha, bool interactable, std::string label, std::string line, char32_t symbol,
              engine::TexturePtr picture);
};

}  // namespace game
