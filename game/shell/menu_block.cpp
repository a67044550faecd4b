/*
 * Keeps three lists of objects in step with the single flag `holding_`. Guard, Cover and Conceal
 * may be called before or after the block is enabled, since each applies the current state to what
 * it adds; Hold switches everything when the state changes.
 */
#include "game/shell/menu_block.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"

namespace game {

void MenuBlock::Guard(engine::Button& button) {
    // The button's own state is read before it is switched off, otherwise the block would later
    // restore its own false.
    guarded_.push_back({&button, button.Interactable()});
    if (holding_) button.SetInteractable(false);
}

void MenuBlock::Cover(engine::GameObject& cover) {
    covers_.push_back(&cover);
    cover.SetActive(holding_);
}

void MenuBlock::Conceal(engine::GameObject& hidden) {
    hidden_.push_back(&hidden);
    hidden.SetActive(!holding_);
}

void MenuBlock::Hold(bool on) {
    // A repeated Hold(true) would record the buttons as already off, and releasing the block would
    // then leave them off.
    if (holding_ == on) return;
    holding_ = on;
    for (Guarded& g : guarded_)
        if (engine::Button* b = g.button.Get()) {
            // A button greyed out for its own reasons stays so when the block goes.
            if (on) g.wasInteractable = b->Interactable();
            b->SetInteractable(on ? false : g.wasInteractable);
        }
    for (const engine::Ref<engine::GameObject>& c : covers_)
        if (engine::GameObject* cover = c.Get()) cover->SetActive(on);
    for (const engine::Ref<engine::GameObject>& h : hidden_)
        if (engine::GameObject* hidden = h.Get()) hidden->SetActive(!on);
}

}  // namespace game
