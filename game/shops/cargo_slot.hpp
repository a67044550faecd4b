#pragma once
// One slot of the ship's cargo hold: empty, or holding one mineral, drawn in the mineral's
// picture and colour. Slots beyond the cargo space bought so far are hidden and inert; a
// slot whose mineral is on offer is lit and no longer pressable, the others dim.
//
// The slot's look is its child "Frame" (the plate, whose group is `CnvMain`) under the
// child "Contents" (the mineral): the two fade apart, so a mineral shows at full strength
// over a dim plate.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class CargoSlot : public engine::Component {
public:
    static constexpr float unselectedAlpha = 0.3f;
    static constexpr float emptyAlpha = 0.08f;

    bool active = false;
    bool isFull = false;
    int contentsIndex = 0;

    // The plate's group, the child "Contents" (group and picture) and the slot's button, set
    // by the template: a slot may be made on a hidden page, where it wakes only when shown.
    engine::Ref<engine::CanvasGroup> CnvMain;
    engine::Ref<engine::CanvasGroup> CnvContents;
    engine::Ref<engine::Image> ImgContents;
    engine::Ref<engine::Button> button;

    void SlotActive(bool _active);
    // Holds a mineral of kind `_index`, in its picture and colour.
    void SlotFill(int _index);
    void SlotSelect(bool _isSelected);
    void SlotEmpty();
    void ContentsFull(bool _isFull);
    // The slot pressed: its kind goes on offer, or (empty) the offer is withdrawn.
    void BtnSelect();

private:
    float RestingAlpha() const { return isFull ? unselectedAlpha : emptyAlpha; }
    void SetPressable(bool on);
};

}  // namespace game
