/*
 * Starts opaque, then follows one of two paths chosen by inMainGame. In the intro it clears, and a
 * click fades it back and loads the main scene; in the main scene it clears after half a second
 * and destroys its object. Both changes share Crt_LevelChange, which takes its direction from the
 * same flag.
 */
#include "game/shell/fade_block.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

void FadeBlock::Awake() {
    if (!cgrp) cgrp = GetComponent<engine::CanvasGroup>();
    if (cgrp) cgrp->SetAlpha(1.0f);
}

void FadeBlock::Start() {
    // The main scene opens black and is entered as soon as it runs.
    if (inMainGame)
        EnterLevel();
    else
        StartCoroutine(Crt_EnterIntro());
}

engine::Routine FadeBlock::Crt_EnterIntro() {
    co_await engine::WaitSeconds(1.0f);
    running = true;
    while (cgrp && cgrp->Alpha() > 0.0f) {
        // Half a unit of alpha a second, so the fade takes two seconds.
        cgrp->SetAlpha(cgrp->Alpha() - engine::Time::deltaTime * 0.5f);
        co_await engine::NextFrame();
    }
    running = false;
    if (loadIcon) loadIcon->SetActive(true);
}

void FadeBlock::Update() {
    if (inMainGame) return;
    // Clicks are ignored while running is set, as it is during the intro's fade.
    if (engine::Input::GetMouseButtonDown(0) && !running) {
        running = true;
        StartCoroutine(Crt_LevelChange(0.0f));
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        if (auto* app = engine::App::Current()) app->Quit();
}

engine::Routine FadeBlock::Crt_LevelChange(float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds(delay);
    const float target = inMainGame ? 0.0f : 1.0f;
    // The exact comparison can end the loop because the clamp lands on 0 or 1 precisely; a full
    // fade takes 0.4 s.
    while (cgrp && cgrp->Alpha() != target) {
        const float step = engine::Time::deltaTime / 0.4f;
        cgrp->SetAlpha(std::clamp(cgrp->Alpha() + (inMainGame ? -step : step), 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    if (inMainGame) {
        scene().Destroy(gameObject());
    } else if (auto* app = engine::App::Current()) {
        app->LoadScene(mainSceneIndex);
    }
}

void FadeBlock::EnterLevel() { StartCoroutine(Crt_LevelChange(0.5f)); }

}  // namespace game
