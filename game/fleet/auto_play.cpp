#include "game/fleet/auto_play.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/fleet/control_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

// The level controller has loaded the save by now: its hold switch is overridden here.
void AutoPlay::Start() {
    if (EnemiesMan* enemies = EnemiesMan::instance) enemies->SetHoldNextLevel(false);
    SwitchOn();
}

void AutoPlay::SwitchOn() {
    if (UIMan* ui = UIMan::instance)
        ui->SetAutoFire(true);
    else if (ControlMan* controls = ControlMan::instance)
        controls->autoFire = true;
}

void AutoPlay::Update() {
    if (ControlMan* controls = ControlMan::instance; controls && !controls->autoFire) SwitchOn();

    if (TextBoxMan* box = TextBoxMan::instance; box && box->AcceptsTaps()) {
        readTimer_ += engine::Time::deltaTime;
        if (readTimer_ >= kReadingTime) {
            readTimer_ = 0.0f;
            box->SetSpeechNext();
        }
    } else {
        readTimer_ = 0.0f;
    }

    EnemiesMan* enemies = EnemiesMan::instance;
    const engine::CanvasGroup* next = enemies ? enemies->nextBtnCGrp.Get() : nullptr;
    if (!next || !next->Interactable() || !next->gameObject().ActiveInHierarchy()) return;
    if (LevelMan::Alive && LevelMan::instance && !LevelMan::instance->InLevel() &&
        !enemies->spawning)
        enemies->BtnNextLeve();
}

}  // namespace game
