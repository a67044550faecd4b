// The menu controller's autopilot switch. The flag itself belongs to the fleet's
// controls; the menu shows it on its button and guards it on the first planet.
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/fleet/control_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

constexpr float kNoticeTime = 2.6f;

// Gives the first message box whose object carries this name, or null when the scene has none, so
// callers test the result before using it.
TemporaryMessage* Notice(const engine::Scene& scene) {
    for (TemporaryMessage* m : scene.FindObjectsOfType<TemporaryMessage>(true))
        if (m->gameObject().name == "OtherTempText") return m;
    return nullptr;
}

engine::GameObject* FindNamed(const engine::Scene& scene, const char* name) {
    for (engine::CanvasGroup* g : scene.FindObjectsOfType<engine::CanvasGroup>(true))
        if (g->gameObject().name == name) return &g->gameObject();
    return nullptr;
}

}  // namespace

// With no ControlMan the autopilot reads as off.
bool UIMan::AutoFire() const {
    return ControlMan::instance && ControlMan::instance->autoFire;
}

// The button is dimmed to 0.3 when off. The flag is written even when the scene has no such
// button, so the switch also works without a menu on show.
void UIMan::SetAutoFire(bool v) {
    if (engine::GameObject* button = FindNamed(scene(), "BtnAutopilot"))
        if (auto* group = button->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(v ? 1.0f : 0.3f);
    if (ControlMan::instance) ControlMan::instance->autoFire = v;
}

void UIMan::BtnSwitchAutoPilot() {
    TemporaryMessage* notice = Notice(scene());
    // A missing DataMan counts as planet 0, so the switch stays locked then too.
    const int planet = DataMan::instance ? DataMan::instance->planetData.planetLevel : 0;
    if (planet == 0) {
        if (notice) notice->DisplayMessage("Autopilot locked until new world", kNoticeTime);
        return;
    }
    SetAutoFire(!AutoFire());
    // AutoFire() is read again after the switch, so the notice tells the state the fleet's
    // controls really hold. Without a ControlMan it still says "deactivated".
    if (notice)
        notice->DisplayMessage(
            std::string("Autopilot ") + (AutoFire() ? "activated" : "deactivated"), kNoticeTime);
}

}  // namespace game
