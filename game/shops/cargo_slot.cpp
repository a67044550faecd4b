/*
 * Turns whether a slot is shown, full and selected into the opacity of its two groups and whether
 * it can be pressed. Filling and emptying both pass through ContentsFull, which puts a shown plate
 * back to its resting strength, and a press is handed on to ShipCargoMan. The selection is not
 * stored here, so a selected slot must get SlotSelect(true) again after being activated or
 * refilled to stay lit.
 */
#include "game/shops/cargo_slot.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/ship_cargo_man.hpp"

namespace game {

void CargoSlot::SetPressable(bool on) {
    if (engine::CanvasGroup* main = CnvMain.Get()) main->SetInteractable(on);
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

void CargoSlot::SlotActive(bool _active) {
    active = _active;
    SetPressable(_active);
    if (engine::CanvasGroup* main = CnvMain.Get()) main->SetAlpha(_active ? RestingAlpha() : 0.0f);
    if (engine::CanvasGroup* contents = CnvContents.Get()) contents->SetAlpha(isFull ? 1.0f : 0.0f);
}

void CargoSlot::SlotFill(int _index) {
    contentsIndex = _index;
    if (engine::Image* picture = ImgContents.Get()) {
        if (const ShipCargoMan* cargo = ShipCargoMan::instance)
            picture->texture = cargo->MineralSprite(_index);
        picture->color = ShipCargoMan::GetMinColor(_index);
    }
    ContentsFull(true);
}

void CargoSlot::SlotSelect(bool _isSelected) {
    if (engine::CanvasGroup* main = CnvMain.Get())
        main->SetAlpha(!active ? 0.0f : _isSelected ? 1.0f : RestingAlpha());
    // A hidden slot (past the cargo space) is never pressable.
    SetPressable(active && !_isSelected);
}

void CargoSlot::ContentsFull(bool _isFull) {
    isFull = _isFull;
    if (engine::CanvasGroup* contents = CnvContents.Get())
        contents->SetAlpha(_isFull ? 1.0f : 0.0f);
    // The active test keeps a hidden plate invisible when its slot is filled; a shown one rests at
    // 0.3 when full and 0.08 when empty.
    if (engine::CanvasGroup* main = CnvMain.Get(); main && active) main->SetAlpha(RestingAlpha());
}

// contentsIndex keeps its old value, so it means something only while isFull is set.
void CargoSlot::SlotEmpty() {
    ContentsFull(false);
    SlotSelect(false);
}

void CargoSlot::BtnSelect() {
    ShipCargoMan* cargo = ShipCargoMan::instance;
    if (!cargo) return;
    if (SoundPlayer* p = SoundPlayer::Master())
        p->PlayNamed(cargo->slotSelectSound, SoundPlayer::general);
    if (isFull)
        cargo->SetSelection(contentsIndex);
    else
        cargo->Deselect();
}

}  // namespace game
