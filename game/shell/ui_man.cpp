/*
 * Turns presses and level changes into screen switches, made of timed fades, a slide of the edge
 * bars, a hand-over of key focus and often a camera flight. The functions that open a menu ask
 * CanOpenMenu first and end in SwitchMenu, which reads currentMenu to know what to hide and only
 * then overwrites it. viewIsReset_ records that the in-level screen is back, and the back key acts
 * only while it is false. Closing takes one of two roads, depending on whether a level is running.
 */
#include "game/shell/ui_man.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "game/defences/planet_man.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/cam_man.hpp"
#include "game/shell/canvas_man.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/structure_ui_man.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game {

namespace {

bool LevelRunning() {
    return LevelMan::instance && LevelMan::instance->InLevel();
}

void FocusHome() {
    if (CamMan::instance) CamMan::instance->FocusHome(0.0f);
}

void FocusZoom(float distance) {
    if (CamMan::instance) CamMan::instance->FocusCam(distance, 0.0f);
}

}  // namespace

void UIMan::Awake() {
    instance = this;
}

// The test matters when another UIMan has already registered itself: the old one going away must
// not clear the new one's pointer.
void UIMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A switch fades out only the menu in currentMenu, so all of them are hidden here first; otherwise
// the rest would stay visible behind the in-level screen that ViewReset brings in.
void UIMan::Start() {
    for (const auto& menu : menus) {
        if (!menu) continue;
        menu->SetAlpha(0.0f);
        menu->gameObject().SetActive(false);
    }
    ViewReset();
}

void UIMan::Update() {
    if (viewIsReset_ || !engine::Input::GetButtonDown("Cancel")) return;
    if (PauseMenu::HoldsCancel()) return;
    // The dialogue box takes the player's attention first (and the shop's no-space speech
    // brings the shop back when it closes).
    if (TextBoxMan::instance && TextBoxMan::instance->speechInProgress) return;
    BtnCloseMenu();
}

// Gives null for an index out of range as well as for an empty entry. With no menus at all
// LastMenu() is -1, which also ends here as null, and Fade and HandFocus both skip a null menu.
engine::CanvasGroup* UIMan::Menu(int index) const {
    if (index < 0 || index >= static_cast<int>(menus.size())) return nullptr;
    return menus[static_cast<std::size_t>(index)].Get();
}

void UIMan::PlaySound(const std::string& name) {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general);
}

// The group is taken by value because the routine outlives the call: TweenPanels and SwitchMenu
// pass temporaries, and a reference would dangle after the first wait.
engine::Routine UIMan::FadeAlphaCrout(engine::Ref<engine::CanvasGroup> canvas, bool active,
                                      float delay, float timeTaken, bool effectActive) {
    ++croutesRunning_;
    // The group must be active to be seen fading, but it takes no input until the fade has
    // finished, so a half-shown menu cannot be pressed.
    if (effectActive && canvas) {
        canvas->gameObject().SetActive(true);
        canvas->SetInteractable(false);
        canvas->SetBlocksRaycasts(false);
    }
    const float target = active ? 1.0f : 0.0f;
    if (delay > 0.0f) co_await engine::WaitSeconds(delay);
    // Physics steps keep the fade's pace the same at every frame rate.
    while (canvas && (active ? canvas->Alpha() < target : canvas->Alpha() > target)) {
        // With steps of 0.02 s and a timeTaken of 0.07 s each step is about 0.29, so a fade from 1
        // to 0 passes 0.71, 0.43 and 0.14 and then overshoots to about -0.14. The SetAlpha(target)
        // after the loop puts that right.
        const float step = engine::Time::deltaTime / timeTaken;
        canvas->SetAlpha(canvas->Alpha() + (active ? step : -step));
        co_await engine::NextFixedStep();
    }
    // The group may have been destroyed during a wait, so it is tested again; the running count
    // still has to drop either way.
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

// Leaves currentMenu and the key focus alone, so on its own it hides the open menu without closing
// it. NoPlanetSpaceTween relies on that.
void UIMan::TweenPanels(float leftRect, float rightRect) {
    Fade(Menu(currentMenu), false, 0.0f, 0.07f, true);
    if (CanvasMan* bars = CanvasMan::instance) {
        bars->TweenUIRect(true, leftRect, 0.07f);
        bars->TweenUIRect(false, rightRect, 0.07f);
    }
}

void UIMan::SwitchMenu(int menuIndex, float leftRect, float rightRect) {
    TweenPanels(leftRect, rightRect);
    // The 0.4 s delay lets the 0.07 s fade-out finish first. That also makes it possible to switch
    // to the menu already open, as SetControls does: it fades out and then in again.
    Fade(Menu(menuIndex), true, 0.4f, 0.1f, true);
    // Must come before currentMenu changes, since it needs the menu being left as well as the one
    // being entered.
    HandFocus(currentMenu, menuIndex);
    currentMenu = menuIndex;
}

void UIMan::HandFocus(int from, int to) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return;
    // The focus goes back to what opened the first menu, then on to the next one's first
    // control once it has faded in; the in-level screen holds no focus of its own.
    if (engine::CanvasGroup* old = Menu(from); old && from != LastMenu())
        events->PopFocusScope(old->gameObject());
    if (engine::CanvasGroup* menu = Menu(to); menu && to != LastMenu())
        events->PushFocusScope(menu->gameObject());
}

void UIMan::ViewReset() {
    FocusHome();
    if (PostPosMan::instance) PostPosMan::instance->SetDefault(PostPosMan::dof, focusTime);
    if (DataMan::instance) DataMan::instance->Save("World menu closed");
    PlaySound(acReturn);
    // effectActive is false for the income display, so only its alpha changes; it is never
    // switched off or made to catch pointers by these fades.
    Fade(payoutCanvas, true, 0.6f, 0.13f, false);
    SwitchMenu(LastMenu(), 0.0f, 0.0f);
    if (MainButtons) MainButtons->SetBlocksRaycasts(true);
    Fade(levelStuff, true, 0.5f, 0.1f, true);
    viewIsReset_ = true;
}

// SetControls does nothing unless the level manager already reports a running level, so the level
// has to be marked as started before this is called for the bars to take their in-level place.
void UIMan::StartLevel() {
    Fade(payoutCanvas, false, 0.0f, 0.13f, false);
    if (MainButtons) MainButtons->SetBlocksRaycasts(true);
    Fade(levelStuff, true, 0.5f, 0.1f, true);
    SetControls();
}

float UIMan::LevelBarShift() {
    return DataMan::Data().controlScheme == ControlSchemes::Pads ? shiftUIMobile : 0.0f;
}

// Switches from whatever is open to the last menu with both bars shifted alike: 0.2 of the width
// for the pads scheme, 0 for the others.
void UIMan::SetControls() {
    if (!LevelRunning()) return;
    SwitchMenu(LastMenu(), LevelBarShift(), LevelBarShift());
}

void UIMan::BtnCloseMenu() {
    if (!LevelRunning()) {
        ViewReset();
        return;
    }
    // Repeats the parts of ViewReset that suit a running level. SetControls at the end does the
    // switch, with the bar shift of the control scheme instead of 0.
    FocusHome();
    if (PostPosMan::instance) PostPosMan::instance->SetDefault(PostPosMan::dof, focusTime);
    PlaySound(acReturn);
    if (MainButtons) MainButtons->SetBlocksRaycasts(true);
    Fade(levelStuff, true, 0.5f, 0.1f, true);
    viewIsReset_ = true;
    SetControls();
}

bool UIMan::CanOpenMenu() const {
    return LevelMan::Alive && !LevelRunning() && canClickMenu;
}

// Asks before playing the sound, so a refused tap stays silent. ViewMenu asks again because it can
// also be called directly.
void UIMan::BtnPlanet() {
    if (!CanOpenMenu()) return;
    PlaySound(sndPlanetMainSelect);
    ViewMenu();
}

void UIMan::ViewMenu() {
    if (!CanOpenMenu()) return;
    FocusZoom(menuZoom);
    if (PostPosMan::instance) PostPosMan::instance->SetValue(PostPosMan::dof, menuFocus, focusTime);
    SwitchMenu(mainMenu, shiftUIMain, shiftUIMain);
    if (MainButtons) MainButtons->SetBlocksRaycasts(false);
    Fade(levelStuff, false, 0.0f, 0.1f, true);
    Fade(payoutCanvas, false, 0.0f, 0.13f, false);
    viewIsReset_ = false;
}

void UIMan::ViewStructure(int selection, bool fromMainView, bool camShift) {
    if (!CanOpenMenu()) return;
    PlanetMan* planet = planetMan.Get();
    if (!planet) return;
    // The selection is both a slot index and a structure kind, and it must lie inside the holders:
    // with 4 of them, 0 to 3 pass and 4 is ignored.
    const int slots = static_cast<int>(planet->structureHolders.size());
    if (selection < 0 || selection >= slots) return;
    // Choosing the slot already shown changes nothing, but from the main view the same slot must
    // still open the shop.
    if (selection == structureSelection && !fromMainView) return;
    // Stored before the shop is told to refresh, and kept after closing so that ViewLastStructure
    // can come back to it.
    structureSelection = selection;
    if (fromMainView) OpenSideMenu(structureMenu, shiftUMenu, 0.0f);
    // A slot without a structure hides the detail panel and leaves the camera where it is; the
    // list is rebuilt in both cases.
    if (planet->StructureOfKind(selection)) {
        Fade(structureDetailGroup, true, 0.0f, 0.07f, true);
        engine::GameObject* slot =
            planet->structureHolders[static_cast<std::size_t>(selection)].Get();
        if (camShift && slot && CamMan::instance)
            CamMan::instance->FocusCam(&slot->transform(), closeUpDistance, 0.0f,
                                       structureCamShift);
        if (structureUIMan) structureUIMan->SelectStructure();
        if (!fromMainView) PlaySound(sndPlanetSelect);
    } else {
        Fade(structureDetailGroup, false, 0.0f, 0.07f, true);
    }
    if (structureUIMan) structureUIMan->InitStructureList();
}

// Unlike ViewMenu, this leaves the income display and the pointer blocking of the edge bars as
// they were.
void UIMan::OpenSideMenu(int menuIndex, float leftRect, float rightRect) {
    SwitchMenu(menuIndex, leftRect, rightRect);
    // Opened straight from the in-level screen the world behind blurs too, as behind the
    // main menu.
    if (PostPosMan::instance) PostPosMan::instance->SetValue(PostPosMan::dof, menuFocus, focusTime);
    // Opened straight from the in-level screen, the level's controls make way too.
    Fade(levelStuff, false, 0.0f, 0.1f, true);
    viewIsReset_ = false;
}

// Only the right bar slides in, by 0.7 of the width, and the camera shift is positive;
// ViewLeftMenu mirrors both. A null target opens the menu without moving the camera.
void UIMan::ViewRightMenu(int menuIndex, engine::Transform* target) {
    OpenSideMenu(menuIndex, 0.0f, shiftUMenu);
    if (target && CamMan::instance)
        CamMan::instance->FocusCam(target, closeUpDistance, 0.0f, shiftCamSat);
}

void UIMan::ViewLeftMenu(int menuIndex, engine::Transform* target) {
    OpenSideMenu(menuIndex, shiftUMenu, 0.0f);
    if (target && CamMan::instance)
        CamMan::instance->FocusCam(target, closeUpDistance, 0.0f, -shiftCamSat);
}

void UIMan::ViewArk() {
    if (!CanOpenMenu()) return;
    ViewLeftMenu(arkMenu, SatelliteMan::GetSatTrans(SatelliteMan::ark));
}

void UIMan::ViewFormer() {
    if (!CanOpenMenu()) return;
    ViewLeftMenu(formerMenu, SatelliteMan::GetSatTrans(SatelliteMan::former));
    if (structureUpgradeMan) structureUpgradeMan->CheckStatus();
}

void UIMan::ViewReactor() {
    if (!CanOpenMenu()) return;
    ViewRightMenu(reactorMenu, SatelliteMan::GetSatTrans(SatelliteMan::reactor));
}

void UIMan::ViewCollider() {
    if (!CanOpenMenu()) return;
    ViewRightMenu(colliderMenu, satCollider ? &satCollider->transform() : nullptr);
}

void UIMan::ViewShipPage(bool upgrades) {
    if (!CanOpenMenu()) return;
    if (ShipUpgradeMan::instance) ShipUpgradeMan::instance->SetCurrentTitle(upgrades);
    // Stays null when there is no fleet or its first entry is gone; the ship menu then opens with
    // the camera unmoved.
    engine::Transform* lead = nullptr;
    if (const ShipMan* ships = ShipMan::instance; ships && !ships->fleet.empty())
        if (ShipIndevidual* ship = ships->fleet.front().Get()) lead = &ship->transform();
    ViewRightMenu(shipMenu, lead);
}

void UIMan::ViewShip() {
    ViewShipPage(true);
}

void UIMan::ViewShipCargo() {
    ViewShipPage(false);
}

void UIMan::ViewShipyard() {
    if (!CanOpenMenu()) return;
    ViewRightMenu(shipyardMenu, SatelliteMan::GetSatTrans(SatelliteMan::shipyard));
}

void UIMan::ViewHighscores() {
    if (!CanOpenMenu()) return;
    OpenSideMenu(highscoresMenu, shiftUMenu, 0.0f);
    if (SpeechManager::instance) SpeechManager::instance->BuildUI();
}

void UIMan::ViewBlackBox() {
    if (!CanOpenMenu()) return;
    OpenSideMenu(blackBoxMenu, shiftUMenu, 0.0f);
    if (SpeechManager::instance) SpeechManager::instance->BuildUI();
}

void UIMan::ViewLastStructure() {
    ViewStructure(structureSelection, true, true);
}

// currentMenu still names the shop afterwards, so ViewLastStructureFromNoSpace fades the hidden
// shop out once more, which changes nothing visible, and then brings it in.
void UIMan::NoPlanetSpaceTween() {
    TweenPanels(shiftUIMain, shiftUIMain);
    Fade(structureDetailGroup, false, 0.0f, 0.07f, true);
}

void UIMan::ViewLastStructureFromNoSpace() {
    ViewStructure(structureSelection, true, false);
}

}  // namespace game
