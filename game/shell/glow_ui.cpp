/*
 * Keeps the list of lit glow indices in the progress data in step with the active state of the
 * glow objects. SetGlow writes the list first and then, if an instance exists, the object; Load
 * goes the other way and redraws the objects from the list. Awake hides them all, so a recorded
 * glow shows again only after Load or a new SetGlow.
 */
#include "game/shell/glow_ui.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "game/progression/data_man.hpp"
#include "game/shops/ship_cargo_man.hpp"

namespace game {

static_assert(GlowUI::kCargoFull == ShipCargoMan::kCargoFullGlow);

void GlowUI::Awake() {
    instance = this;
    for (std::size_t g = 0; g < glowObjects.size(); ++g) Show(static_cast<int>(g), false);
    // The handler uses only the static SetGlow, so it does not hold on to this object; the token
    // lets OnDestroy end the subscription.
    cargoToken_ = ShipCargoMan::cargoFull.Subscribe([] { SetGlow(kCargoFull, true); });
}

void GlowUI::OnDestroy() {
    ShipCargoMan::cargoFull.Unsubscribe(cargoToken_);
    // Another GlowUI may have taken the pointer since, so it is cleared only when it is still this
    // one.
    if (instance == this) instance = nullptr;
}

void GlowUI::Show(int _index, bool on) {
    if (_index < 0 || _index >= static_cast<int>(glowObjects.size())) return;
    if (engine::GameObject* glow = glowObjects[static_cast<std::size_t>(_index)].Get())
        glow->SetActive(on);
}

void GlowUI::SetGlow(int _index, bool _activate) {
    if (_index < 0 || _index >= kGlowCount) return;
    std::vector<int>& shown = DataMan::Data().glowsShown;
    const auto at = std::find(shown.begin(), shown.end(), _index);
    // Adding an index only when it is missing keeps it in the list once, so the single erase below
    // is enough.
    if (_activate && at == shown.end()) shown.push_back(_index);
    if (!_activate && at != shown.end()) shown.erase(at);
    if (instance) instance->Show(_index, _activate);
}

bool GlowUI::IsGlowing(int _index) {
    const std::vector<int>& shown = DataMan::Data().glowsShown;
    return std::find(shown.begin(), shown.end(), _index) != shown.end();
}

void GlowUI::Load() {
    for (std::size_t g = 0; g < glowObjects.size(); ++g)
        Show(static_cast<int>(g), IsGlowing(static_cast<int>(g)));
}

}  // namespace game
