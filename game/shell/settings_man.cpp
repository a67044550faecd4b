/*
 * Applies settings to the engine and game objects they govern and keeps the values to be saved.
 * Restore must run before Load: it takes the values from the save and works the switches, and Load
 * then fills the panel's lists from them. After that, input arrives through the Change, Btn and
 * Set methods. A resolution change in the open panel starts a coroutine that counts resetTimer
 * down; the answer buttons end it by overwriting that timer, and confirming_ with revertTo_ lets
 * OnDisable undo the change as well. Widgets and the music player are tested for null before use,
 * so a scene may lack them.
 */
#include "game/shell/settings_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/flash_comfort.hpp"
#include "game/shell/frame_caps.hpp"
#include "game/shell/interface_scale.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

void SettingsMan::Awake() {
    instance = this;
}

void SettingsMan::OnDestroy() {
    // Another panel may have taken over instance by the time this one is destroyed, and its
    // pointer must survive.
    if (instance == this) instance = nullptr;
}

void SettingsMan::OnEnable() {
    // The event system holds the callback, so it captures a Ref that can be tested when it runs,
    // not a bare this.
    const engine::Ref<SettingsMan> self = this;
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->PushFocusScope(gameObject(), [self] {
            if (self && self->onBack) self->onBack();
        });
    // The ship marker switch writes its message into the same text box, so the how-to text is put
    // back on each opening.
    ShowControlls();
    RefreshMusic();
    // The panel opens on its first page, keys and pads on the first volume (the focus was
    // left on the pause menu).
    ShowPage(kGeneralPage);
}

// The page is clamped, so ShowPage(9) shows page 3 and ShowPage(-1) page 0. Page and tab mark are
// switched in the same pass, which leaves exactly one index shown.
void SettingsMan::ShowPage(int page) {
    page_ = std::clamp(page, 0, kPages - 1);
    for (int i = 0; i < kPages; ++i) {
        Show(pages[static_cast<std::size_t>(i)], i == page_);
        Show(tabMarks[static_cast<std::size_t>(i)], i == page_);
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    // A page may be chosen while the panel is hidden; the focus then stays with whatever is on
    // screen.
    if (!events || !gameObject().ActiveInHierarchy()) return;
    if (engine::GameObject* focus = PageFocus(page_)) events->SetSelectedGameObject(focus);
}

// Returns null when the page has no selectable control and its tab mark is unset or has no parent.
// ShowPage then leaves the focus where it was.
engine::GameObject* SettingsMan::PageFocus(int page) const {
    const auto i = static_cast<std::size_t>(std::clamp(page, 0, kPages - 1));
    if (const engine::GameObject* shown = pages[i].Get())
        if (engine::Selectable* first = engine::EventSystem::FirstSelectableIn(*shown))
            return &first->gameObject();
    // A page with nothing to set keeps the keys on its own tab.
    const engine::GameObject* mark = tabMarks[i].Get();
    // The mark is a child of its tab, so the tab is reached through the mark's parent.
    const engine::Transform* tab = mark ? mark->transform().Parent() : nullptr;
    return tab ? &tab->gameObject() : nullptr;
}

void SettingsMan::OnDisable() {
    // Balances the scope pushed in OnEnable; both calls name the same object.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->PopFocusScope(gameObject());
    // The panel closing takes the countdown with it: an unconfirmed resolution (perhaps one
    // the display cannot show) must not stay behind unasked.
    if (!confirming_) return;
    confirming_ = false;
    Show(resetResCanvas, false);
    // The focus is not moved here, because the list it would return to is closing with the panel.
    HoldBody(false, false);
    ResChangePatch(revertTo_);
}

// With `held` the body is dimmed and takes no input, so the confirmation is the only thing to
// answer. `moveFocus` is false when the panel itself is closing.
void SettingsMan::HoldBody(bool held, bool moveFocus) {
    if (engine::CanvasGroup* body = panelBody.Get()) {
        body->SetInteractable(!held);
        body->SetAlpha(held ? 0.35f : 1.0f);
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !moveFocus) return;
    // Keys and pads answer the box, then go back to the list they changed.
    if (held)
        events->SetSelectedGameObject(keepButton.Get());
    else if (resDropdown)
        events->SetSelectedGameObject(&resDropdown->gameObject());
}

MusicPlayer* SettingsMan::Music() {
    return MusicPlayer::instance;
}

void SettingsMan::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SettingsMan::NotationChange(int index) {
    // The notation is switched first so that the example below is written in the new one.
    SetNumberNotation(index);
    ShowNotationExample();
}

void SettingsMan::FrameCapChange(int index) {
    SetFrameCap(FrameCapAt(index));
}

void SettingsMan::SetFrameCap(int framesPerSecond) {
    // The value is kept even when no App is running, so Store still writes the chosen cap.
    frameCap = framesPerSecond;
    if (engine::App* app = engine::App::Current()) app->SetFrameCap(framesPerSecond);
}

void SettingsMan::ShowNotationExample() {
    engine::Text* example = notationExample.Get();
    if (!example) return;
    example->text = "A fortune: $" + AmountText(MegaInt(1.2345678f, 15)) + "\nAn income: $" +
                    RateText(MegaInt(1.5f)) + "/s";
}

// --- The save ---------------------------------------------------------------------------------

void SettingsMan::Restore(const SaveData& data) {
    // The switches go through their setters, so the marks on the panel and the objects they
    // control change together with the values.
    SetCamShakeActive(data.camShakeAcive);
    SetAntiAliasActive(data.antiAliasActive);
    SetFPSActive(data.fpsActive);
    SetEnableShipMarker(data.enableShipMarker);
    SetFrameCap(data.frameCap);
    SetReducedShake(data.reducedShake);
    SetReducedFlashing(data.reducedFlashing);
    SetInterfaceScale(data.interfaceScale);
    // These three are only stored here. Load passes quality and resolution on through their lists,
    // and RequestFullScreen asks for the screen mode.
    qualityLevel = data.qualityLevel;
    screenLevel = data.screenLevel;
    resLevel = data.resLevel;
}

void SettingsMan::Store(SaveData& data) const {
    data.antiAliasActive = antiAliasActive;
    data.fpsActive = fpsActive;
    data.qualityLevel = qualityLevel;
    data.screenLevel = screenLevel;
    data.resLevel = resLevel;
    data.enableShipMarker = enableShipMarker;
    data.frameCap = frameCap;
    data.interfaceScale = interfaceScale;
    data.reducedFlashing = reducedFlashing;
    // Reduced shake is held by CamShake and has no copy here, so it is read through the getter.
    data.reducedShake = ReducedShake();
}

// Lists already showing these options keep their values, so loading again (on a planet
// change) re-applies nothing that has not changed.
void SettingsMan::SetOptions(engine::Dropdown& list, const std::vector<std::string>& names) {
    if (list.options == names) return;
    list.ClearOptions();
    list.AddOptions(names);
}

void SettingsMan::Load() {
    // Setting the resolution list below can call ResChange; this flag tells it that the change
    // comes from the save and not from the player.
    loading_ = true;
    if (MusicPlayer* music = Music()) {
        music->settingsMan = this;
        music->SetTrackTitle();
    }
    if (engine::Dropdown* quality = qualityDropdown.Get()) {
        SetOptions(*quality, engine::QualitySettings::Names());
        quality->SetValue(qualityLevel);
    }
    if (engine::Dropdown* screen = screenDropdown.Get()) {
        SetOptions(*screen, {ScreenTypeNames.begin(), ScreenTypeNames.end()});
        // A fresh game's plain window (mode 3) has no entry of its own and shows as
        // "Windowed"; the mode itself is asked for by the full-screen request at start.
        screen->SetValueWithoutNotify(
            std::min(screenLevel, static_cast<int>(ScreenTypeNames.size()) - 1));
    }
    if (engine::Dropdown* res = resDropdown.Get()) {
        std::vector<std::string> names;
        for (const Resolution& r : resolutions)
            names.push_back(std::to_string(r.width) + " x " + std::to_string(r.height));
        SetOptions(*res, names);
        // A list set to the value it holds raises no change, so resolution 0 is applied here.
        const int saved = resLevel;
        // The change callback writes resLevel, so the test after this call uses the copy taken
        // before it.
        res->SetValue(saved);
        if (saved == 0) ResChange(0);
    }
    if (engine::Dropdown* notation = notationDropdown.Get()) {
        SetOptions(*notation, {kNumberNotationNames.begin(), kNumberNotationNames.end()});
        notation->SetValueWithoutNotify(NumberNotationIndex());
        ShowNotationExample();
    }
    // Restore applied the cap; the list only shows it.
    if (engine::Dropdown* cap = frameCapDropdown.Get()) {
        SetOptions(*cap, {kFrameCapNames.begin(), kFrameCapNames.end()});
        cap->SetValueWithoutNotify(FrameCapIndex(frameCap));
    }
    if (engine::Dropdown* scheme = schemeDropdown.Get()) {
        SetOptions(*scheme, {SchemeNames.begin(), SchemeNames.end()});
        scheme->SetValue(static_cast<int>(DataMan::Data().controlScheme));
    }
    if (engine::Dropdown* scale = scaleDropdown.Get()) {
        std::vector<std::string> names;
        for (int percent : interface_scale::kStepPercents)
            names.push_back(interface_scale::StepName(percent));
        SetOptions(*scale, names);
        // A saved percentage between two steps is shown as the nearest one. Setting the list
        // without notice keeps InterfaceScaleChange from replacing the saved figure with that
        // step.
        scale->SetValueWithoutNotify(interface_scale::NearestStep(interfaceScale));
    }
    const std::vector<float>& volumes = DataMan::Data().soundVolumes;
    // The loop stops at the shorter of the two lists, so a record with fewer volumes leaves the
    // remaining sliders alone.
    for (std::size_t i = 0; i < sliders.size() && i < volumes.size(); ++i)
        if (engine::Slider* s = sliders[i].Get()) s->SetValue(volumes[i]);
    Show(tipsMark, DataMan::Data().tipsActive);
    Show(resetResCanvas, false);
    loading_ = false;
}

// --- Volumes
// --------------------------------------------------------------------------------------

void SettingsMan::SetVolMaster(float v) {
    SoundPlayer::SetVolume(SoundPlayer::master, v);
    // The music player is given its volume separately, so a change of the master volume has to be
    // passed on to it as well.
    SetMusicVol();
}

void SettingsMan::SetVolGeneral(float v) {
    SoundPlayer::SetVolume(SoundPlayer::general, v);
}

void SettingsMan::SetVolEffects(float v) {
    SoundPlayer::SetVolume(SoundPlayer::effect, v);
}

void SettingsMan::SetVolDialogue(float v) {
    SoundPlayer::SetVolume(SoundPlayer::dialogue, v);
}

void SettingsMan::SetVolMusic(float v) {
    SoundPlayer::SetVolume(SoundPlayer::music, v);
    SetMusicVol();
}

void SettingsMan::SetMusicVol() {
    if (MusicPlayer* music = Music()) music->SetMusicVol(musicMult);
}

void SettingsMan::SetMusicVol(float mult) {
    // The factor is remembered, so moving the master or music slider during a speech passes 0.3
    // again and does not bring the music back to full.
    musicMult = mult;
    SetMusicVol();
}

// --- Switches
// -------------------------------------------------------------------------------------

bool SettingsMan::CamShakeActive() const {
    // The flag lives on CamShake; without one the switch reads as off.
    return CamShake::instance && CamShake::instance->camShakeAcive;
}

void SettingsMan::SetCamShakeActive(bool v) {
    if (CamShake::instance) CamShake::instance->camShakeAcive = v;
    Show(camShakeActiveFill, v);
}

void SettingsMan::SetAntiAliasActive(bool v) {
    antiAliasActive = v;
    if (engine::Camera* cam = engine::Camera::Main()) cam->antiAliasing = v;
    Show(antiAliasActiveFill, v);
}

void SettingsMan::SetFPSActive(bool v) {
    fpsActive = v;
    Show(fpsActiveFill, v);
    Show(fpsCounter, v);
}

void SettingsMan::SetEnableShipMarker(bool v) {
    // This borrows the control scheme's text box. The message stays until ShowControlls next runs,
    // on a scheme change or when the panel is opened.
    if (engine::Text* t = schemeTextBox.Get())
        t->text = std::string("Ship marker ") + (v ? "activated" : "deactivated");
    enableShipMarker = v;
    Show(markerActiveFill, v);
    if (ShipMan* ships = ShipMan::instance) {
        ships->enableShipMarker = v;
        ships->ChangeShipMarker(v);
    }
}

bool SettingsMan::ReducedShake() const {
    return CamShake::instance && CamShake::instance->reducedShake;
}

void SettingsMan::SetReducedShake(bool v) {
    if (CamShake::instance) CamShake::instance->reducedShake = v;
    Show(reducedShakeFill, v);
}

void SettingsMan::SetReducedFlashing(bool v) {
    reducedFlashing = v;
    FlashComfort::SetReduced(v);
    Show(reducedFlashingFill, v);
}

void SettingsMan::SetInterfaceScale(int percent) {
    // The percentage is held to its range before it is stored, so the value saved and the value
    // applied are the same.
    interfaceScale = interface_scale::Held(percent);
    interface_scale::Apply(scene(), interfaceScale);
}

void SettingsMan::InterfaceScaleChange(int index) {
    const auto steps = static_cast<int>(interface_scale::kStepPercents.size());
    // An index outside the list takes the nearest end: -1 gives the first step.
    SetInterfaceScale(
        interface_scale::kStepPercents[static_cast<std::size_t>(std::clamp(index, 0, steps - 1))]);
}

// --- Control scheme ---------------------------------------------------------------------------

void SettingsMan::SchemeChange(int index) {
    // Without a ControlMan the choice goes straight into the progress record, held to the four
    // schemes 0 to 3. ShowControlls reads that record, so it has to come after this.
    if (ControlMan* controls = ControlMan::instance)
        controls->SetControlScheme(index);
    else
        DataMan::Data().controlScheme = static_cast<ControlSchemes>(std::clamp(index, 0, 3));
    ShowControlls();
    if (UIMan::instance) UIMan::instance->SetControls();
}

void SettingsMan::ShowControlls() {
    engine::Text* t = schemeTextBox.Get();
    if (!t) return;
    switch (DataMan::Data().controlScheme) {
        case ControlSchemes::Keyboard:
            t->text =
                "Move with a/d or the left/right arrows\nFire with up, w, or space\nClick "
                "Abilities or use 1-4";
            break;
        case ControlSchemes::Point:
            t->text = "Click to choose fire direction";
            break;
        case ControlSchemes::Pads:
            t->text = "Press the left/right buttons to move";
            break;
        case ControlSchemes::Joystick:
            t->text = "Use the joystick to control your rotation";
            break;
    }
}

// --- Quality, screen and resolution ------------------------------------------------------------

void SettingsMan::QualityChange(int index) {
    qualityLevel = index;
    engine::QualitySettings::SetQualityLevel(index);
}

void SettingsMan::ScreenChange(int index) {
    // The list's index is used directly as the mode's number, so the order of ScreenTypeNames must
    // match FullScreenMode.
    screenLevel = index;
    engine::Screen::SetMode(static_cast<engine::FullScreenMode>(index));
}

// Applies entry `index` and, when the change came from the open panel, starts the countdown. An
// index past the end is held to the last of the 28 entries, 27.
void SettingsMan::ResChange(int index) {
    index = std::clamp(index, 0, static_cast<int>(resolutions.size()) - 1);
    // Only the screen call is skipped for a command-line window; the saved index is still recorded
    // below, so the next save keeps it.
    if (!(loading_ && keepCommandLineScreen)) {
        const Resolution& r = resolutions[static_cast<std::size_t>(index)];
        engine::Screen::SetResolution(r.width, r.height, index == 0);
    }
    // The flag is used up by one change. It starts out true, so the first change handled asks
    // nothing.
    if (ignoreNextResetConfirm)
        ignoreNextResetConfirm = false;
    else if (gameObject().ActiveInHierarchy() && !confirming_)
        StartCoroutine(ResetResCroute(resLevel));
    // This must follow StartCoroutine, which needs the old index to go back to. Going from 1 to 5
    // passes 1. A second change while the box is showing starts no new countdown, so the first old
    // index remains the one restored.
    resLevel = index;
}

void SettingsMan::ResChangePatch(int index) {
    ignoreNextResetConfirm = true;
    // ResChange has to run inside this call, as the flag is cleared straight after it. Without a
    // list nothing is applied.
    if (engine::Dropdown* res = resDropdown.Get()) res->SetValue(index);
    // A list already at that value raises no change; the flag must not outlive this call.
    ignoreNextResetConfirm = false;
}

engine::Routine SettingsMan::ResetResCroute(int resetTo) {
    confirming_ = true;
    // The index is also kept in a member because OnDisable has to revert without access to this
    // coroutine's argument.
    revertTo_ = resetTo;
    Show(resetResCanvas, true);
    HoldBody(true, true);
    resetTimer = kConfirmSeconds;
    // Real time: the pause menu slows the game almost to a stop.
    while (resetTimer > 0.0f) {
        resetTimer -= engine::Time::unscaledDeltaTime;
        // The seconds are rounded, so 7.6 shows as 8 and 0.4 as 0. The last step can take the
        // timer below zero, which is shown as 0.
        if (engine::Text* t = txtResetTimer.Get())
            t->text = std::to_string(std::max(0L, std::lround(resetTimer)));
        co_await engine::NextFrame();
    }
    confirming_ = false;
    Show(resetResCanvas, false);
    HoldBody(false, true);
    // Running out leaves the timer slightly below zero, say -0.01, and "Revert" sets it to 0; both
    // are above -100 and bring the old resolution back. "Keep" sets -100, which is not. The loop
    // tests the timer before subtracting again, so the button's value arrives here unchanged.
    if (resetTimer > kKeepTimer) ResChangePatch(resetTo);
}

bool SettingsMan::CancelConfirmation() {
    if (!confirming_) return false;
    // This only ends the countdown. The resolution is restored when the coroutine next resumes, so
    // confirming_ is still true on return.
    BtnSetTimer(kRevertTimer);
    return true;
}

void SettingsMan::RequestFullScreen(bool starting) {
    if (keepCommandLineScreen) return;
    const auto mode = static_cast<engine::FullScreenMode>(screenLevel);
    const bool fullScreen = mode == engine::FullScreenMode::ExclusiveFullScreen ||
                            mode == engine::FullScreenMode::FullScreenWindow;
    // Nothing is asked for when the mode already matches. With a saved mode of 3, the call at
    // start sets the window, while a later focus regain leaves it alone.
    if (engine::Screen::Mode() == mode || !(starting || fullScreen)) return;
    engine::Screen::SetMode(mode);
}

// --- Music
// ------------------------------------------------------------------------------------------

void SettingsMan::BtnTrackChange(bool forward) {
    MusicPlayer* music = Music();
    if (!music) return;
    music->TrackChange(forward, true);
    // The icon is read after the change so that it describes the new track.
    if (const MusicPlayer::Track* t = music->currentTrack()) SetSongBtnState(t->active);
}

void SettingsMan::MusicStateChange(PlayState p) {
    if (MusicPlayer* music = Music()) music->SetCurrentPlayState(p);
}

void SettingsMan::BtnMusicSkipSwitch() {
    MusicPlayer* music = Music();
    // The track number indexes the list below, so an empty list has to leave first.
    if (!music || music->tracks.empty()) return;
    MusicPlayer::Track& t = music->tracks[static_cast<std::size_t>(music->TrackNum())];
    // This flips the track's own entry in the player, so the choice stays with that song when
    // another is selected.
    t.active = !t.active;
    SetSongBtnState(t.active);
    if (engine::Text* title = musicTrackTitle.Get())
        title->text = t.active ? "This song will auto play" : "This song will not auto play";
}

void SettingsMan::SetSongBtnState(bool v) {
    Show(songStateIcons[0], v);
    Show(songStateIcons[1], !v);
}

void SettingsMan::ShowPlayState(PlayState p) {
    // All the marks are cleared first, so at most one is lit. A state with no entry in the list
    // leaves them all dark.
    for (const auto& b : playButtons) Show(b, false);
    const auto i = static_cast<std::size_t>(p);
    if (i < playButtons.size()) Show(playButtons[i], true);
}

void SettingsMan::RefreshMusic() {
    MusicPlayer* music = Music();
    if (!music) return;
    music->SetTrackTitle();
    ShowPlayState(music->CurrentPlayState());
    if (const MusicPlayer::Track* t = music->currentTrack()) SetSongBtnState(t->active);
}

}  // namespace game
