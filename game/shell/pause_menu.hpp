#pragma once
// PauseMenu: Escape, the pad's Start button and the on-screen pause button open and close
// it, during a level too. While it is open the world creeps at a twentieth of its speed
// (time scale 0.05), the main interface is hidden and the keys and the pad move between
// its buttons instead of steering the fleet. Closing it saves the game. The buttons that
// cannot be undone (self-destruct, clear data, quit) only arm on the first press and act on
// the second; closing the menu disarms them. Settings, credits and patch notes open from it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PauseMenu : public engine::Component {
public:
    static inline PauseMenu* instance = nullptr;

    static constexpr float pausedTimeScale = 0.05f;
    static constexpr const char* clearWarning =
        "!WARNING!\nClicking that button again will clear all data\nProceed with caution";
    static constexpr const char* exitWarning = "Click again to exit the game";
    static constexpr const char* destructWarning = "Click again to self-destruct the planet";

    // The menu itself, shown while paused, and the on-screen pause button, hidden then.
    engine::Ref<engine::GameObject> pauseCanvas;
    engine::Ref<engine::GameObject> pauseButton;
    // The column of the menu's buttons, which gives way to the settings panel.
    engine::Ref<engine::GameObject> pauseButtons;
    // Selected when the menu opens, so a pad or the keys can move from it.
    engine::Ref<engine::GameObject> firstButton;
    // Tinted red while the clear-data press is armed.
    engine::Ref<engine::Image> clearWarningImage;
    // Every message of the menu: warnings, refusals, the game service's answers.
    engine::Ref<engine::Text> pauseMenuText;
    // The main interface, hidden while paused.
    engine::Ref<engine::CanvasGroup> MainMenuCgrp;
    // Groups whose buttons must not take the focus or a press while paused.
    std::vector<engine::Ref<engine::CanvasGroup>> lockedWhilePaused;

    // The settings panel, shown by "Settings" in place of the buttons.
    engine::Ref<engine::GameObject> settingsPanel;
    // True when a confirmation of the settings panel took the Cancel press.
    std::function<bool()> cancelConfirmation;

    // The credits and the patch notes, each a canvas of its own made afresh every time.
    engine::Prefab creditsCanvas;
    engine::Prefab patchCanvas;

    bool GameIsPaused() const { return gameIsPaused_; }
    // Whether the game is paused by the menu (false without one).
    static bool Paused() { return instance && instance->gameIsPaused_; }
    // Whether this frame's Cancel belongs to the pause menu: it is open, or the press just
    // closed it (and must not close a menu under it as well).
    static bool HoldsCancel();

    bool ClearConfirm() const { return clearConfirm_; }
    void SetClearConfirm(bool v);
    bool ExitConfirm() const { return exitConfirm_; }
    bool DestructConfirm() const { return destructConfirm_; }

    // Ignored while the planet is dead.
    void SwitchPauseMenu();
    void SwitchPauseMenu(bool turnOn);

    void BtnSettings();
    void CloseSettings();
    void BtnShowAchis();
    void BtnCredits();
    void BtnPatch();
    void BtnSelfDestruct();
    void ExitGame();
    void BtnClearData();

    void Awake() override;
    void OnDestroy() override;
    // Cancel and the pad's Start open and close the menu.
    void Update() override;
    // Remembers whether a menu of the menu controller was open this frame.
    void LateUpdate() override;

private:
    // Cancel closes the top-most panel opened over the menu; whether there was one.
    bool CancelOverlay();
    void SetText(const std::string& s);
    void LockInterface(bool locked);
    void Disarm();

    bool gameIsPaused_ = false;
    bool clearConfirm_ = false;
    bool exitConfirm_ = false;
    bool destructConfirm_ = false;
    // A menu was open at the end of the last frame, so this frame's Cancel is its close.
    bool sideMenuWasOpen_ = false;
    std::vector<bool> lockedWereInteractable_;
    std::int64_t cancelFrame_ = -1;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
