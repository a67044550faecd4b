#pragma once
// UIMan switches the screens of the main scene. Every menu is a canvas group faded in or
// out by one shared timed routine; exactly one is open at a time. Tapping the planet
// between levels opens the main menu (menu 0), from which the side menus open; each side
// menu flies the camera to what it is about and slides the edge button bars aside. The
// last menu is the in-level screen, which the wave spawner brings back at the end of a
// held level (`ViewReset`) and switches to when a level starts (`StartLevel`).
// `canClickMenu` says whether tapping the planet may open the main menu; the wave spawner
// sets it.
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlanetMan;
class StructureUIMan;
class StructureUpgradeMan;

class UIMan : public engine::Component {
public:
    static inline UIMan* instance = nullptr;

    // The menus by index; the in-level screen follows them all.
    enum Menus {
        mainMenu = 0,
        structureMenu = 1,
        formerMenu = 2,
        arkMenu = 3,
        shipMenu = 4,
        reactorMenu = 5,
        shipyardMenu = 6,
        colliderMenu = 7,
        blackBoxMenu = 8,
        highscoresMenu = 9,
        sideMenuCount = 10
    };

    // Camera distance of the main menu (the home view's is the camera manager's fit).
    static constexpr float menuZoom = 5.0f;
    // A close-up sits this far from what it shows; a structure is moved this far to the
    // right of the screen's centre, beside the shop's panel.
    static constexpr float closeUpDistance = 1.0f;
    static constexpr float structureCamShift = -0.65f;
    // What a menu on the right shows (a satellite, the collider) sits this far to the left.
    static constexpr float shiftCamSat = 0.7f;
    // Shares of the width the edge bars slide in by: for the on-screen pads, round the
    // planet on the main menu, and beside a side menu's panel.
    static constexpr float shiftUIMobile = 0.2f;
    static constexpr float shiftUIMain = 0.32f;
    static constexpr float shiftUMenu = 0.7f;
    // The edge bars' shift on the in-level screen under the saved control scheme.
    static float LevelBarShift();
    // Depth of field focus on the main menu, and the time it takes to get there and back.
    static constexpr float menuFocus = 1.0f;
    static constexpr float focusTime = 0.5f;

    std::vector<engine::Ref<engine::CanvasGroup>> menus;
    int currentMenu = 0;
    // The in-level controls and the income display.
    engine::Ref<engine::CanvasGroup> levelStuff;
    engine::Ref<engine::CanvasGroup> payoutCanvas;
    // The edge button bars: they catch pointers only on the in-level screen.
    engine::Ref<engine::CanvasGroup> MainButtons;
    // The structure shop's detail panel.
    engine::Ref<engine::CanvasGroup> structureDetailGroup;
    engine::Ref<StructureUIMan> structureUIMan;
    engine::Ref<StructureUpgradeMan> structureUpgradeMan;
    engine::Ref<PlanetMan> planetMan;
    // The collider station beside the planet, which the collider's menu flies to.
    engine::Ref<engine::GameObject> satCollider;
    // Sounds, by their name in the game's sound library.
    std::string acReturn = "ui_return";                      // back on the in-level screen
    std::string sndPlanetSelect = "planet_select";           // a structure chosen
    std::string sndPlanetMainSelect = "planet_main_select";  // the planet tapped

    bool canClickMenu = true;
    // The selected structure slot (and kind) of the shop.
    int structureSelection = 0;

    bool ViewIsReset() const { return viewIsReset_; }
    int FadesRunning() const { return croutesRunning_; }
    int LastMenu() const { return static_cast<int>(menus.size()) - 1; }

    // Fades `canvas` to fully shown (`active`) or hidden after `delay` seconds, over
    // `timeTaken` seconds of physics steps. With `effectActive` the group is switched on
    // at the start and, at the end, left interactive, catching pointers and active exactly
    // when shown.
    engine::Routine FadeAlphaCrout(engine::Ref<engine::CanvasGroup> canvas, bool active,
                                   float delay, float timeTaken, bool effectActive);
    void Fade(const engine::Ref<engine::CanvasGroup>& canvas, bool active, float delay,
              float timeTaken, bool effectActive);
    // Fades the open menu out and slides the edge bars to the given shares of the width.
    void TweenPanels(float leftRect, float rightRect);
    // TweenPanels, then `menuIndex` fades in and becomes the open menu; keys and pads move to
    // its first control, and back to what opened the menus when the in-level screen returns.
    void SwitchMenu(int menuIndex, float leftRect, float rightRect);
    // Back to the in-level screen between levels: the home view, a save, the income again.
    void ViewReset();
    // A level begins: the income display gives way to the in-level controls.
    void StartLevel();
    // The in-level screen for the saved control scheme (only while a level runs).
    void SetControls();

    // Whether a menu may open: while the planet lives, between levels and when the wave
    // spawner allows it. Every handler that opens a menu asks, whatever pressed it (a tap,
    // a click, a key or a game pad), so the planet never dies behind a shop.
    bool CanOpenMenu() const;

    // The planet tapped: the main menu, when a menu may open.
    void BtnPlanet();
    // The main menu: the camera closes in on the planet and the bars gather round it.
    void ViewMenu();
    // The structure shop on `selection`; see the shop for what is shown. From the main
    // view the shop itself opens; `camShift` flies the camera to the structure's slot.
    void ViewStructure(int selection, bool fromMainView, bool camShift);
    // The shop on the structure selected last (the structures button).
    void ViewLastStructure();
    // The shop gives way while the planet's core explains there is no room.
    void NoPlanetSpaceTween();
    // The shop again after that explanation, the camera where it was.
    void ViewLastStructureFromNoSpace();
    // The Ark's menu on the left, the camera on the Ark satellite (when there is one to fly
    // to), on the face it was left on.
    void ViewArk();

    // The former's menu on the left, the camera on the former satellite (when there is one
    // to fly to), every upgrade's lock brought up to date.
    void ViewFormer();
    // The reactor's menu on the right, the camera on the reactor satellite (when there is
    // one to fly to).
    void ViewReactor();
    // The collider's menu on the right, the camera on the collider station.
    void ViewCollider();
    // The ship menu on the right, on its upgrades or on its cargo hold, the camera on the
    // fleet's lead ship.
    void ViewShip();
    void ViewShipCargo();
    // The shipyard's menu on the right, the camera on the shipyard satellite (when there is
    // one to fly to).
    void ViewShipyard();
    // The high scores (and the achievements) of the local profile, on the left.
    void ViewHighscores();
    // The speech log on the left: every speech read so far, each to be heard again. The
    // camera stays where it is.
    void ViewBlackBox();
    // The close buttons of the menus and the back key: between levels the view reset;
    // during a level the camera and the level's own screen come back without the save and
    // the income display.
    void BtnCloseMenu();

    // The autopilot (the fleet's controls keep the flag; the button "BtnAutopilot" shows
    // it, dimmed while off). Bosses switch it off when they arrive.
    bool AutoFire() const;
    void SetAutoFire(bool v);
    // The autopilot button: locked on the first planet, otherwise it switches the autopilot
    // and says so on the "OtherTempText" notice.
    void BtnSwitchAutoPilot();

    void Awake() override;
    void Start() override;
    // The back key (Escape) closes an open menu.
    void Update() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* Menu(int index) const;
    // A side menu opens, from the main menu or straight from the in-level screen.
    void OpenSideMenu(int menuIndex, float leftRect, float rightRect);
    // A menu on the right of the screen opens; the camera closes in on `target` if any.
    void ViewRightMenu(int menuIndex, engine::Transform* target);
    // The same on the left, what it shows to the right of the screen's centre.
    void ViewLeftMenu(int menuIndex, engine::Transform* target);
    // The keys' focus leaves menu `from` and goes into menu `to` (see SwitchMenu).
    void HandFocus(int from, int to);
    // The ship menu on one of its two pages.
    void ViewShipPage(bool upgrades);
    static void PlaySound(const std::string& name);

    bool viewIsReset_ = false;
    int croutesRunning_ = 0;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
