#pragma once
// UIMan switches the screens of the main scene. Every menu is a canvas group faded in or
// out by one shared timed routine; exactly one is open at a time. The last menu is the
// in-level screen, which the wave spawner brings back at the end of a held level
// (`ViewReset`) and switches to when a level starts (`StartLevel`). `canClickMenu` says
// whether tapping the planet may open the main menu; the wave spawner sets it.
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
}

namespace game {

class UIMan : public engine::Component {
public:
    static inline UIMan* instance = nullptr;

    // Camera distance of the home view.
    static constexpr float defaultZoom = 18.0f;

    // The menus by index; the last one is the in-level screen.
    std::vector<engine::Ref<engine::CanvasGroup>> menus;
    int currentMenu = 0;
    // The in-level controls and the income display.
    engine::Ref<engine::CanvasGroup> levelStuff;
    engine::Ref<engine::CanvasGroup> payoutCanvas;
    // The edge button bars: they catch pointers only on the in-level screen.
    engine::Ref<engine::CanvasGroup> MainButtons;
    std::string acReturn = "ui_return";  // back on the in-level screen

    bool canClickMenu = true;

    bool ViewIsReset() const { return viewIsReset_; }
    int FadesRunning() const { return croutesRunning_; }

    // Fades `canvas` to fully shown (`active`) or hidden after `delay` seconds, over
    // `timeTaken` seconds of physics steps. With `effectActive` the group is switched on
    // at the start and, at the end, left interactive, catching pointers and active exactly
    // when shown.
    engine::Routine FadeAlphaCrout(engine::Ref<engine::CanvasGroup> canvas, bool active,
                                   float delay, float timeTaken, bool effectActive);
    void Fade(const engine::Ref<engine::CanvasGroup>& canvas, bool active, float delay,
              float timeTaken, bool effectActive);
    // Fades the open menu out and `menuIndex` in.
    void SwitchMenu(int menuIndex);
    // Back to the in-level screen between levels: saves and shows the income again.
    void ViewReset();
    // A level begins: the income display gives way to the in-level controls.
    void StartLevel();
    // The in-level screen for the saved control scheme (only while a level runs).
    void SetControls();

    // The autopilot (the fleet's controls keep the flag; the button "BtnAutopilot" shows
    // it, dimmed while off). Bosses switch it off when they arrive.
    bool AutoFire() const;
    void SetAutoFire(bool v);
    // The autopilot button: locked on the first planet, otherwise it switches the autopilot
    // and says so on the "OtherTempText" notice.
    void BtnSwitchAutoPilot();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int LastMenu() const { return static_cast<int>(menus.size()) - 1; }

    bool viewIsReset_ = false;
    int croutesRunning_ = 0;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
