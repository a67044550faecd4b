#include "game/shell/pause_menu.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

void PauseMenu::Awake() {
    instance = this;
}

void PauseMenu::OnDestroy() {
    if (instance != this) return;
    // A scene left while paused must not leave the next one creeping.
    if (gameIsPaused_) engine::Time::timeScale = 1.0f;
    instance = nullptr;
}

void PauseMenu::Update() {
    const bool cancel = engine::Input::GetButtonDown("Cancel");
    const bool start = engine::Input::GetKeyDown(engine::KeyCode::PadStart);
    if (!cancel && !start) return;
    if (gameIsPaused_) {
        if (cancel) cancelFrame_ = engine::Time::frameCount;
        // The settings' resolution countdown answers Cancel before the menu closes, and a
        // panel opened over the menu (settings, patch notes, save transfer) closes first.
        if (cancel && cancelConfirmation && cancelConfirmation()) return;
        if (cancel && CancelOverlay()) return;
        SwitchPauseMenu();
        return;
    }
    // Cancel first closes a panel that says how (the welcome back), then a menu of the menu
    // controller (its own Update does that); Start pauses over anything.
    if (cancel && CancelOverlay()) {
        cancelFrame_ = engine::Time::frameCount;
        return;
    }
    if (cancel && sideMenuWasOpen_) return;
    SwitchPauseMenu();
    // Opened by a key or the pad, the ring shows where the keys are.
    if (gameIsPaused_)
        if (engine::EventSystem* events = engine::EventSystem::Current())
            events->SetSelectedGameObject(firstButton.Get(), true);
}

bool PauseMenu::CancelOverlay() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events && events->FocusScope() != pauseCanvas.Get() && events->CancelTopScope();
}

bool PauseMenu::HoldsCancel() {
    return instance &&
           (instance->gameIsPaused_ || instance->cancelFrame_ == engine::Time::frameCount);
}

void PauseMenu::LateUpdate() {
    sideMenuWasOpen_ = UIMan::instance && !UIMan::instance->ViewIsReset();
}

void PauseMenu::SwitchPauseMenu() {
    if (!LevelMan::Alive) return;
    gameIsPaused_ = !gameIsPaused_;
    engine::Time::timeScale = gameIsPaused_ ? pausedTimeScale : 1.0f;
    if (pauseCanvas) pauseCanvas->SetActive(gameIsPaused_);
    if (pauseButton) pauseButton->SetActive(!gameIsPaused_);
    if (MainMenuCgrp) MainMenuCgrp->SetAlpha(gameIsPaused_ ? 0.0f : 1.0f);
    CloseSettings();
    LockInterface(gameIsPaused_);
    Disarm();
    SetText("");
    if (engine::EventSystem* events = engine::EventSystem::Current(); events && pauseCanvas) {
        // Closing gives the focus back to what had it under the menu.
        if (gameIsPaused_) {
            events->PushFocusScope(*pauseCanvas);
            events->SetSelectedGameObject(firstButton.Get());
        } else {
            events->PopFocusScope(*pauseCanvas);
        }
    }
    if (!gameIsPaused_ && DataMan::instance) DataMan::instance->Save("Settings menu closed");
}

void PauseMenu::SwitchPauseMenu(bool turnOn) {
    if (gameIsPaused_ != turnOn) SwitchPauseMenu();
}

void PauseMenu::LockInterface(bool locked) {
    if (locked) {
        lockedWereInteractable_.clear();
        for (const auto& g : lockedWhilePaused) {
            lockedWereInteractable_.push_back(g && g->Interactable());
            if (g) g->SetInteractable(false);
        }
        return;
    }
    for (std::size_t i = 0; i < lockedWhilePaused.size() && i < lockedWereInteractable_.size(); ++i)
        if (const auto& g = lockedWhilePaused[i]) g->SetInteractable(lockedWereInteractable_[i]);
    lockedWereInteractable_.clear();
}

void PauseMenu::Disarm() {
    SetClearConfirm(false);
    exitConfirm_ = false;
    destructConfirm_ = false;
}

void PauseMenu::SetText(const std::string& s) {
    if (pauseMenuText) pauseMenuText->text = s;
}

void PauseMenu::SetClearConfirm(bool v) {
    clearConfirm_ = v;
    const float a = v ? 0.1f : 1.0f;
    if (clearWarningImage) clearWarningImage->color = engine::Color{1.0f, a, a, 0.5f};
}

void PauseMenu::BtnSettings() {
    if (!settingsPanel) return;
    if (pauseButtons) pauseButtons->SetActive(false);
    settingsPanel->SetActive(true);
    SetText("");
}

void PauseMenu::CloseSettings() {
    if (pauseButtons) pauseButtons->SetActive(true);
    // The panel gives the focus back to the button that opened it as it closes.
    if (settingsPanel) settingsPanel->SetActive(false);
}

void PauseMenu::BtnShowAchis() {
    if (!GoogleManager::instance) return;
    SetText(GoogleManager::instance->ShowAchis());
    // The game's own achievement view is a menu under this one: make way for it.
    const UIMan* ui = UIMan::instance;
    if (ui && !ui->ViewIsReset() && ui->currentMenu == UIMan::highscoresMenu)
        SwitchPauseMenu(false);
}

void PauseMenu::BtnCredits() {
    if (creditsCanvas) scene().Instantiate(creditsCanvas);
}

void PauseMenu::BtnPatch() {
    if (patchCanvas) scene().Instantiate(patchCanvas);
}

void PauseMenu::BtnSelfDestruct() {
    LevelMan* level = LevelMan::instance;
    if (!level) return;
    // Outside a level the planet refuses at once; inside, the first press only asks.
    if (!destructConfirm_ && LevelMan::Alive && level->InLevel()) {
        destructConfirm_ = true;
        SetText(destructWarning);
        return;
    }
    destructConfirm_ = false;
    level->SelfDestruct();
}

void PauseMenu::ExitGame() {
    if (!exitConfirm_) {
        exitConfirm_ = true;
        SetText(exitWarning);
        return;
    }
    exitConfirm_ = false;
    if (DataMan::instance) DataMan::instance->Save("Closing Game");
    if (LevelMan::instance) LevelMan::instance->ExitGame();
}

void PauseMenu::BtnClearData() {
    if (!clearConfirm_) {
        SetText(clearWarning);
        SetClearConfirm(true);
        return;
    }
    SetClearConfirm(false);
    if (DataMan::instance) DataMan::instance->ClearDataActual();
}

}  // namespace game
