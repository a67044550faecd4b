/*
 * Runs the start prompt as two coroutines linked by `readyToLoad`. ShowMessageCroute sets the flag
 * once the message has faded in, BtnLoad ignores presses until then, and LoadLevel does the
 * fade-out and the load.
 */
#include "game/shell/load_scene.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace game {

void LoadScene::Start() {
    if (cgMessage) cgMessage->SetAlpha(0.0f);
    if (cgBar) cgBar->SetAlpha(0.0f);
    StartCoroutine(ShowMessageCroute());
}

engine::Routine LoadScene::ShowMessageCroute() {
    co_await engine::WaitSeconds(2.0f);
    // The reference is tested again after every wait, since the group may be gone by the next
    // frame. At 2 a second the fade takes half a second.
    while (cgMessage && cgMessage->Alpha() < 1.0f) {
        cgMessage->SetAlpha(cgMessage->Alpha() + 2.0f * engine::Time::deltaTime);
        co_await engine::NextFrame();
    }
    readyToLoad = true;
}

void LoadScene::BtnLoad() {
    if (!readyToLoad) return;
    // Cleared before the coroutine starts, so a second press cannot begin a second load.
    readyToLoad = false;
    StartCoroutine(LoadLevel());
}

engine::Routine LoadScene::LoadLevel() {
    if (barFill) barFill->SetFillAmount(0.0f);
    while (cgMessage && cgMessage->Alpha() > 0.0f) {
        cgMessage->SetAlpha(cgMessage->Alpha() - 2.0f * engine::Time::deltaTime);
        // Rising at 3 a second against the message's 2, the bar is fully visible before the
        // message has gone.
        if (cgBar) cgBar->SetAlpha(cgBar->Alpha() + 3.0f * engine::Time::deltaTime);
        co_await engine::NextFrame();
    }
    auto* app = engine::App::Current();
    if (!app) co_return;
    const auto load = app->LoadSceneAsync(mainSceneIndex);
    // Either sign of completion ends the wait; the fill is set after each wait, so it shows the
    // latest progress.
    while (load->progress < 1.0f && !load->isDone) {
        co_await engine::EndOfFrame();
        if (barFill) barFill->SetFillAmount(load->progress);
    }
}

}  // namespace game
