#pragma once
// The settings panel's manager: the five volumes, graphics quality, screen mode and
// resolution, the control scheme with its how-to text, the on/off switches and the music
// player's controls. The volumes and the scheme live in the progress record; quality,
// screen, resolution, anti-aliasing, the frame-rate counter and the ship marker live here and
// the save game writes and reads them. A resolution changed from the open panel must be
// confirmed within 8 seconds of real time, or the previous one comes back.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/save_record.hpp"
#include "game/shell/sound_player.hpp"

namespace engine {
class CanvasGroup;
class Dropdown;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MusicPlayer;

class SettingsMan : public engine::Component {
public:
    static inline SettingsMan* instance = nullptr;

    struct Resolution {
        int width;
        int height;
    };
    static constexpr std::array<Resolution, 28> resolutions{{
        {1920, 1080}, {1280, 720},  {7680, 4320}, {5120, 1440}, {5120, 2880}, {5120, 2160},
        {3840, 2160}, {3840, 1600}, {3840, 1080}, {3440, 1440}, {2560, 1600}, {2560, 1440},
        {2560, 1080}, {2048, 1536}, {1920, 1440}, {1920, 1200}, {1600, 1200}, {1680, 1050},
        {1600, 900},  {1440, 1080}, {1400, 1050}, {1440, 900},  {1366, 768},  {1280, 800},
        {1280, 800},  {1024, 768},  {800, 600},   {640, 480},
    }};
    static constexpr std::array<const char*, 3> ScreenTypeNames{"Fullscreen", "Borderless",
                                                                "Windowed"};
    static constexpr std::array<const char*, 4> SchemeNames{"Keyboard", "Point", "Pads",
                                                            "Joystick"};
    // The panel's pages, one tab each in its heading.
    static constexpr int kGeneralPage = 0;
    static constexpr int kGamePage = 1;
    static constexpr int kControlsPage = 2;
    static constexpr int kAccessPage = 3;
    static constexpr int kPages = 4;
    static constexpr std::array<const char*, kPages> PageNames{"General", "Game", "Controls",
                                                               "Access"};
    // How long a new resolution waits for "Keep".
    static constexpr float kConfirmSeconds = 8.0f;
    // The confirmation's buttons: a timer at or below kKeepTimer keeps the new resolution,
    // one above it (and at most 0) reverts.
    static constexpr float kKeepTimer = -100.0f;
    static constexpr float kRevertTimer = 0.0f;

    // Saved settings of their own.
    int qualityLevel = 0;
    int screenLevel = 3;
    int resLevel = 1;
    bool antiAliasActive = true;
    bool fpsActive = false;
    bool enableShipMarker = true;
    // Frames a second the window is held to, 0 for the display's refresh (frame_caps.hpp).
    int frameCap = 0;
    // Comfort: the interface scale in percent (held to 75 … 150) and reduced flashing.
    int interfaceScale = 100;
    bool reducedFlashing = false;

    // The pages, by index, and the mark under each one's tab.
    std::array<engine::Ref<engine::GameObject>, kPages> pages, tabMarks;
    // The panel, in `SoundPlayer::SoundTypes` order.
    std::array<engine::Ref<engine::Slider>, SoundPlayer::numberOfTypes> sliders;
    engine::Ref<engine::GameObject> camShakeActiveFill, antiAliasActiveFill, fpsActiveFill,
        markerActiveFill, reducedFlashingFill, reducedShakeFill;
    // The interface scale's steps.
    engine::Ref<engine::Dropdown> scaleDropdown;
    // The frame-rate counter the switch shows.
    engine::Ref<engine::GameObject> fpsCounter;
    // The tips switch: its press and its mark belong to the tips.
    std::function<void()> switchTips;
    engine::Ref<engine::GameObject> tipsMark;
    engine::Ref<engine::Text> musicTrackTitle;
    // The mark of the play state's button, by `PlayState`.
    std::vector<engine::Ref<engine::GameObject>> playButtons;
    // [0] shows while the current track auto-plays, [1] while it does not.
    std::array<engine::Ref<engine::GameObject>, 2> songStateIcons;
    engine::Ref<engine::Dropdown> qualityDropdown, screenDropdown, resDropdown, schemeDropdown;
    engine::Ref<engine::Text> schemeTextBox;
    // How amounts are written, with an example in the chosen notation.
    engine::Ref<engine::Dropdown> notationDropdown;
    engine::Ref<engine::Text> notationExample;
    engine::Ref<engine::Dropdown> frameCapDropdown;
    float resetTimer = 0.0f;
    engine::Ref<engine::Text> txtResetTimer;
    engine::Ref<engine::GameObject> resetResCanvas;
    // The rest of the panel, which the confirmation dims and holds still while it asks.
    engine::Ref<engine::CanvasGroup> panelBody;
    engine::Ref<engine::GameObject> keepButton;
    // The panel's "Back" button.
    std::function<void()> onBack;

    // The music's volume factor; a speech lowers it to 0.3.
    float musicMult = 1.0f;
    bool ignoreNextResetConfirm = true;
    // A run whose command line sized the screen (--windowed, --headless) keeps that screen
    // when the save is loaded; changes made in the panel still apply.
    bool keepCommandLineScreen = false;

    // The music player, or null.
    static MusicPlayer* Music();

    // Takes the settings from a save (or a fresh game's record) and applies the switches.
    void Restore(const SaveData& data);
    // Writes this manager's settings into a save.
    void Store(SaveData& data) const;
    // Rebuilds the panel from the restored values (after the save is read, and on a planet
    // change); setting the lists applies quality, resolution and scheme.
    void Load();

    void SetVolMaster(float v);
    void SetVolGeneral(float v);
    void SetVolEffects(float v);
    void SetVolDialogue(float v);
    void SetVolMusic(float v);
    void SetMusicVol();
    void SetMusicVol(float mult);

    bool CamShakeActive() const;
    void SetCamShakeActive(bool v);
    void BtnSwitchCamShake() { SetCamShakeActive(!CamShakeActive()); }
    void SetAntiAliasActive(bool v);
    void BtnSwitchAntiAlias() { SetAntiAliasActive(!antiAliasActive); }
    void SetFPSActive(bool v);
    void BtnFPSSwitch() { SetFPSActive(!fpsActive); }
    void SetEnableShipMarker(bool v);
    void BtnSwitchShipMarker() { SetEnableShipMarker(!enableShipMarker); }
    bool ReducedShake() const;
    void SetReducedShake(bool v);
    void BtnSwitchReducedShake() { SetReducedShake(!ReducedShake()); }
    void SetReducedFlashing(bool v);
    void BtnSwitchReducedFlashing() { SetReducedFlashing(!reducedFlashing); }
    // Draws every canvas at `percent` (held to its range).
    void SetInterfaceScale(int percent);
    // The scale list's choice, a step by index.
    void InterfaceScaleChange(int index);

    // Shows one page (held to the pages there are) and moves the keys' focus onto its first
    // control.
    void ShowPage(int page);
    int ShownPage() const { return page_; }
    // Where the keys go on `page`: its first control, or its tab when it has none.
    engine::GameObject* PageFocus(int page) const;

    void NotationChange(int index);
    // The frame cap list's change: the cap at that entry, applied to the window at once.
    void FrameCapChange(int index);
    void SetFrameCap(int framesPerSecond);
    void SchemeChange(int index);
    void ShowControlls();
    void QualityChange(int index);
    void ScreenChange(int index);
    void ResChange(int index);
    // A resolution change that asks for no confirmation.
    void ResChangePatch(int index);
    void BtnSetTimer(float t) { resetTimer = t; }
    bool ConfirmationShowing() const { return confirming_; }
    // Cancel (Escape, the pad's back) answers a showing confirmation with "Revert"; true
    // when it did.
    bool CancelConfirmation();
    // The saved screen mode, asked for at start and whenever the window gets the focus
    // back (an exclusive full screen may have let go of the display). On a focus regain a
    // window is left as the player shaped it; only a full-screen mode is asked for again.
    void RequestFullScreen(bool starting);

    void BtnTrackChange(bool forward);
    void BtnMusicStateChange(PlayState p) { MusicStateChange(p); }
    void MusicStateChange(PlayState p);
    void BtnMusicSkipSwitch();
    void SetSongBtnState(bool v);
    // The music player's state, shown on the play buttons.
    void ShowPlayState(PlayState p);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ResetResCroute(int resetTo);
    void RefreshMusic();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static void SetOptions(engine::Dropdown& list, const std::vector<std::string>& names);
    // Dims the panel behind the confirmation, or brings it back (and the focus with it).
    void HoldBody(bool held, bool moveFocus);

    void ShowNotationExample();

    int page_ = kGeneralPage;
    bool confirming_ = false;
    int revertTo_ = 0;
    bool loading_ = false;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
