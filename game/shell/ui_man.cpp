#include "game/shell/ui_man.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

void UIMan::Awake() {
    instance = this;
}

void UIMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIMan::Start() {
    for (const auto& menu : menus) {
        if (!menu) continue;
        menu->SetAlpha(0.0f);
        menu->gameObject().SetActive(false);
    }
    ViewReset();
}

engine::Routine UIMan::FadeAlphaCrout(engine::Ref<engine::CanvasGroup> canvas, bool active,
                                      float delay, float timeTaken, bool effectActive) {
    ++croutesRunning_;
    if (effectActive && canvas) {
        canvas->gameObject().SetActive(true);
        canvas->SetInteractable(false);
        canvas->SetBlocksRaycasts(false);
    }
    const float target = active ? 1.0f : 0.0f;
    if (delay > 0.0f) co_await engine::WaitSeconds(delay);
    // Physics steps keep the fade's pace the same at every frame rate.
    while (canvas && (active ? canvas->Alpha() < target : canvas->Alpha() > target)) {
        const float step = engine::Time::deltaTime / timeTaken;
        canvas->SetAlpha(canvas->Alpha() + (active ? step : -step));
        co_await engine::NextFixedStep();
    }
    if (canvas) {
        canvas->SetAlpha(target);
        if (effectActive) {
            canvas->SetInteractable(active);
            canvas->SetBlocksRaycasts(active);
            canvas->gameObject().SetActive(active);
        }
    }
    --croutesRunning_;
}

void UIMan::Fade(const engine::Ref<engine::CanvasGroup>& canvas, bool active, float delay,
                 float timeTaken, bool effectActive) {
    if (!canvas) return;
    StartCoroutine(FadeAlphaCrout(canvas, active, delay, timeTaken, effectActive));
}

void UIMan::SwitchMenu(int menuIndex) {
    if (menuIndex < 0 || menuIndex >= static_cast<int>(menus.size())) return;
    if (currentMenu != menuIndex && currentMenu >= 0 &&
        currentMenu < static_cast<int>(menus.size()))
        Fade(menus[static_cast<std::size_t>(currentMenu)], false, 0.0f, 0.07f, true);
    Fade(menus[static_cast<std::size_t>(menuIndex)], true, 0.4f, 0.1f, true);
    currentMenu = menuIndex;
}

void UIMan::ViewReset() {
    if (PostPosMan::instance) PostPosMan::instance->SetDefault(PostPosMan::dof, 0.5f);
    if (DataMan::instance) DataMan::instance->Save("World menu closed");
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(acReturn, SoundPlayer::general);
    Fade(payoutCanvas, true, 0.6f, 0.13f, false);
    SwitchMenu(LastMenu());
    if (MainButtons) MainButtons->SetBlocksRaycasts(true);
    Fade(levelStuff, true, 0.5f, 0.1f, true);
    viewIsReset_ = true;
}

void UIMan::StartLevel() {
    Fade(payoutCanvas, false, 0.0f, 0.13f, false);
    if (MainButtons) MainButtons->SetBlocksRaycasts(true);
    Fade(levelStuff, true, 0.5f, 0.1f, true);
    SetControls();
}

void UIMan::SetControls() {
    if (!LevelMan::instance || !LevelMan::instance->InLevel()) return;
    SwitchMenu(LastMenu());
}

}  // namespace game
