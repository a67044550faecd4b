// The settings panel's manager on the spine's managers, headless: what the load applies,
// the resolution's confirmation, the music's volume, and every setting through a save.
#include "game/shell/settings_man.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/number_text.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/spine_fixture.hpp"
#include "game/scene/settings_screen.hpp"
#include "game/shell/flash_comfort.hpp"
#include "game/shell/interface_scale.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/post_pos_man.hpp"

namespace game::testing {
namespace {

using engine::FullScreenMode;
using engine::Screen;
using engine::Vec2;

// Puts the settings panel on a small scene built here, with a camera, screen effects, three tracks
// and a canvas, and looks at a setting from several sides: the control that shows it, the
// manager's field and the thing it acts on. StartWith can write an edited save first, which the
// start then loads; Restart saves, closes and loads again. Screen and quality are global and
// outlive the scene, so they are put back between tests and, where it matters, between the cases
// of a loop. The resolution's countdown runs on real time, which RealSeconds advances whatever the
// time scale.
class SettingsTest : public SpineTest {
protected:
    // The base class's teardown runs first, so that whatever it changes on its way out is
    // overwritten by the defaults set here.
    void TearDown() override {
        SpineTest::TearDown();
        engine::Time::timeScale = 1.0f;
        // The screen and the quality outlive a scene; later tests expect the defaults.
        Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
        engine::QualitySettings::SetQualityLevel(3);
    }

    // A save of a fresh game edited by `edit`, then the scene with the panel on it.
    void StartWith(const std::function<void(SaveData&)>& edit = {}, bool keepScreen = false) {
        // Without an edit nothing is written, and the game starts on whatever the folder holds: a
        // fresh game if it is empty, the last save after Restart.
        if (edit) {
            SaveData save = FreshSaveData(FreshGameSettings{.musicTracks = 3}, engine::Time::Now());
            edit(save);
            ASSERT_TRUE(SaveFile(folder_).Write(save));
        }
        // The three values used in this setup, tracks, fresh settings and the edited save above,
        // must agree on the number of tracks.
        Start([keepScreen](engine::Scene& s) {
            // The anti-aliasing switch acts on the main camera, so the scene needs one even though
            // nothing is drawn.
            s.CreateObject("Camera").AddComponent<engine::Camera>();
            engine::GameObject& effects = s.CreateObject("Effects");
            effects.AddComponent<engine::PostProcessVolume>();
            effects.AddComponent<PostPosMan>();
            MusicPlayer& music = EnsureMusicPlayer(s);
            // Whatever tracks the player came with are replaced by three known ones, so that
            // titles and track numbers can be checked exactly.
            music.tracks.clear();
            for (int i = 0; i < 3; ++i)
                music.tracks.push_back({"none", "Track " + std::to_string(i), "Halcyra", true});
            DataMan::instance->freshSettings.musicTracks = 3;  // a save keeps one flag per track
            engine::UiFactory::CreateEventSystem(s);
            engine::Canvas& canvas = engine::UiFactory::CreateCanvas(s, "Canvas");
            // Set right after the panel is built, as the flag decides whether the load may touch
            // the screen.
            BuildSettingsPanel(s, canvas.transform()).keepCommandLineScreen = keepScreen;
        });
    }
    // Saves, closes the game and starts it again on that save.
    void Restart() {
        data().Save("test");
        // The save must be finished before the game is closed and started again; otherwise the new
        // start could read the file as it was before.
        data().WaitForSaves();
        app_.reset();
        StartWith();
    }

public:
    // Public because the case tables hold lambdas that take a SettingsTest&, and C++ does not let
    // a derived test reach protected members through a reference to the base.
    SettingsMan& settings() { return *SettingsMan::instance; }
    void OpenPanel() {
        settings().gameObject().SetActive(true);
        Frame();
    }
    // Runs frames of a thirtieth of a second. The added half rounds to the nearest frame: 3.8
    // seconds give 114 frames, where plain truncation could lose one to float error.
    void RealSeconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f), 1.0f / 30.0f); }
    std::string Countdown() { return settings().txtResetTimer->text; }
    // Goes down one child at a time and checks none of the steps, so the name must be that of a
    // button directly inside the confirmation's box.
    engine::Button& ConfirmButton(const char* name) {
        return *settings()
                    .resetResCanvas->FindChild("Box")
                    ->FindChild(name)
                    ->GetComponent<engine::Button>();
    }
};

// Each case writes a save, starts on it and compares the screen itself, the two lists and the
// manager's fields. What a list shows and what the setting holds are checked apart, because they
// may differ.
TEST_F(SettingsTest, LoadingAppliesTheSavedResolutionAndModeWhileTheListsShowThem) {
    struct Case {
        int resLevel, screenLevel;
        int width, height;
        FullScreenMode mode;
        // Kept beside screenLevel because the list has fewer entries than there are modes: modes 2
        // and 3 both show as entry 2.
        int screenShown;
    };
    // Resolution 0 is the list's first value, which raises no change: the load applies it
    // itself. A fresh game's plain window (mode 3) shows as "Windowed".
    const Case cases[] = {
        {0, 1, 1920, 1080, FullScreenMode::FullScreenWindow, 1},
        {0, 3, 1920, 1080, FullScreenMode::Windowed, 2},
        {1, 0, 1280, 720, FullScreenMode::ExclusiveFullScreen, 0},
        {21, 2, 1440, 900, FullScreenMode::MaximizedWindow, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("resolution " + std::to_string(c.resLevel) + ", screen " +
                     std::to_string(c.screenLevel));
        // A size no case expects, so a load that left the screen alone would fail instead of
        // passing on the previous case's values.
        Screen::SetResolution(800, 600, FullScreenMode::Windowed);
        StartWith([&](SaveData& d) {
            d.resLevel = c.resLevel;
            d.screenLevel = c.screenLevel;
        });
        EXPECT_EQ(Screen::Width(), c.width);
        EXPECT_EQ(Screen::Height(), c.height);
        EXPECT_EQ(Screen::Mode(), c.mode) << "the start asks for the saved mode";
        EXPECT_EQ(settings().resDropdown->Value(), c.resLevel);
        EXPECT_EQ(settings().resLevel, c.resLevel);
        EXPECT_EQ(settings().screenDropdown->Value(), c.screenShown);
        EXPECT_EQ(settings().screenLevel, c.screenLevel) << "showing mode 3 as Windowed keeps it";
        EXPECT_FALSE(settings().ConfirmationShowing()) << "a load asks for no confirmation";
        // Closes this game before the next case writes its own save and starts on it.
        app_.reset();
    }
}

TEST_F(SettingsTest, ARunSizedByItsCommandLineKeepsItsScreenUntilThePanelChangesIt) {
    // Stands for a size given on the command line: an upright window that the save's 1920 by 1080
    // full screen must not replace.
    Screen::SetResolution(720, 1280, FullScreenMode::Windowed);
    StartWith(
        [](SaveData& d) {
            d.resLevel = 0;
            d.screenLevel = 1;
        },
        true);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Mode(), FullScreenMode::Windowed);
    EXPECT_EQ(settings().resLevel, 0) << "the setting itself is kept for the next run";
    // A change made through the panel's manager ends the exception: entry 25 is applied at once
    // and the window becomes 1024 wide.
    settings().ResChangePatch(25);
    EXPECT_EQ(Screen::Width(), 1024);
}

// Walks the countdown to both sides of its end: 4 and 3.8 seconds leave it showing at 7.8, and
// another 0.4 takes it past eight, when the old resolution must be back.
TEST_F(SettingsTest, AnUnansweredResolutionChangeRevertsAfterEightSecondsAndOnlyOnce) {
    StartWith();
    OpenPanel();
    engine::Time::timeScale = 0.05f;  // as under the pause menu: the countdown is real time
    settings().resDropdown->SetValue(11);
    // The new resolution is applied before the question is answered, so the player judges what is
    // really on the screen.
    EXPECT_EQ(Screen::Width(), 2560);
    ASSERT_TRUE(settings().ConfirmationShowing());
    EXPECT_TRUE(settings().resetResCanvas->ActiveSelf());
    EXPECT_EQ(Countdown(), "8");
    RealSeconds(4.0f);
    EXPECT_EQ(Countdown(), "4");
    RealSeconds(3.8f);
    EXPECT_TRUE(settings().ConfirmationShowing());
    EXPECT_EQ(Screen::Width(), 2560);
    RealSeconds(0.4f);
    EXPECT_FALSE(settings().ConfirmationShowing());
    EXPECT_FALSE(settings().resetResCanvas->ActiveSelf());
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    // The revert has to move the list and the stored setting too, not just the window, or the
    // panel would show a resolution that is not in use.
    EXPECT_EQ(settings().resDropdown->Value(), 1);
    EXPECT_EQ(settings().resLevel, 1);
    // Longer than a whole countdown, so one started by the revert's own change of the list would
    // be seen running or running out.
    RealSeconds(9.0f);
    EXPECT_FALSE(settings().ConfirmationShowing()) << "the revert starts no countdown of its own";
    EXPECT_EQ(Screen::Width(), 1280);
    // The next change from the panel asks again.
    settings().resDropdown->SetValue(25);
    EXPECT_TRUE(settings().ConfirmationShowing());
}

// Runs the three answers against the same change, from entry 1 to entry 11. Keep leaves 2560 wide;
// Revert and Cancel go back to 1280.
TEST_F(SettingsTest, KeepKeepsTheNewResolutionAndRevertOrCancelBringsTheOldOneBack) {
    struct Case {
        const char* answer;
        std::function<void(SettingsTest&)> press;
        int resLevel, width;
    };
    const Case cases[] = {
        {"Keep", [](SettingsTest& t) { t.ConfirmButton("BtnKeep").OnSubmit(); }, 11, 2560},
        {"Revert", [](SettingsTest& t) { t.ConfirmButton("BtnRevert").OnSubmit(); }, 1, 1280},
        {"Cancel", [](SettingsTest& t) { EXPECT_TRUE(t.settings().CancelConfirmation()); }, 1,
         1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        StartWith();
        OpenPanel();
        settings().resDropdown->SetValue(11);
        // Well inside the eight seconds, so the question is still open and the answer, not the
        // timeout, decides the result.
        RealSeconds(1.0f);
        ASSERT_TRUE(settings().ConfirmationShowing());
        c.press(*this);
        Frame();
        EXPECT_FALSE(settings().ConfirmationShowing());
        EXPECT_FALSE(settings().resetResCanvas->ActiveSelf());
        EXPECT_EQ(settings().resLevel, c.resLevel);
        EXPECT_EQ(settings().resDropdown->Value(), c.resLevel);
        EXPECT_EQ(Screen::Width(), c.width);
        // Ten seconds after the change in all, beyond the point where an unanswered question would
        // have reverted; a countdown left running after Keep would show here.
        RealSeconds(9.0f);
        EXPECT_EQ(Screen::Width(), c.width) << "the answer stands";
        // False tells the caller that the Cancel press was not used, which is how the pause menu
        // knows that it may close.
        EXPECT_FALSE(settings().CancelConfirmation()) << "nothing left to cancel";
        app_.reset();
    }
}

TEST_F(SettingsTest, ClosingThePanelDuringTheCountdownRevertsTheResolution) {
    StartWith();
    OpenPanel();
    settings().resDropdown->SetValue(25);
    ASSERT_TRUE(settings().ConfirmationShowing());
    // Hiding the panel must revert by itself and at once: no frame runs before the checks, and a
    // hidden panel could not show the question any longer.
    settings().gameObject().SetActive(false);
    EXPECT_FALSE(settings().ConfirmationShowing());
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(settings().resLevel, 1);
    // Opened once more because the question also dims the panel; both its box and the dimming have
    // to be gone.
    OpenPanel();
    EXPECT_FALSE(settings().resetResCanvas->ActiveSelf());
    EXPECT_EQ(settings().panelBody->Alpha(), 1.0f) << "the panel is not left dimmed";
}

// The reload sets every list again, and such a change must not be mistaken for the player's: no
// question, and each value as it was before.
TEST_F(SettingsTest, APlanetChangeReloadsThePanelWithoutAskingOrChangingAnything) {
    StartWith([](SaveData& d) {
        d.resLevel = 17;
        d.qualityLevel = 1;
        d.frameCap = 60;
    });
    OpenPanel();
    // Changed after the load and never saved by the test, so it survives only if the planet change
    // carries the current settings over, not those of the file.
    settings().schemeDropdown->SetValue(3);
    data().NextPlanet();
    // The list holds positions, not rates: a cap of 60 is entry 1.
    EXPECT_EQ(settings().frameCapDropdown->Value(), 1);
    EXPECT_EQ(engine::App::Current()->FrameCap(), 60);
    EXPECT_FALSE(settings().ConfirmationShowing());
    EXPECT_EQ(settings().resDropdown->Value(), 17);
    EXPECT_EQ(Screen::Width(), 1680);
    EXPECT_EQ(settings().qualityDropdown->Value(), 1);
    EXPECT_EQ(settings().schemeDropdown->Value(), 3);
    EXPECT_EQ(DataMan::Data().controlScheme, ControlSchemes::Joystick);
}

TEST_F(SettingsTest, AGameWithoutAFrameCapKeepsToTheDisplay) {
    StartWith();
    EXPECT_EQ(settings().frameCapDropdown->options,
              (std::vector<std::string>{"30", "60", "Display"}));
    // The last entry, Display, stands for a cap of 0, meaning that the game sets no limit of its
    // own.
    EXPECT_EQ(settings().frameCapDropdown->Value(), 2);
    EXPECT_EQ(engine::App::Current()->FrameCap(), 0);
    settings().frameCapDropdown->SetValue(1);
    EXPECT_EQ(engine::App::Current()->FrameCap(), 60);
    settings().frameCapDropdown->SetValue(2);
    EXPECT_EQ(engine::App::Current()->FrameCap(), 0) << "back to the display's own rate";
}

TEST_F(SettingsTest, MusicDuringASpeechPlaysAtMasterTimesMusicTimesPointThree) {
    StartWith();
    settings().sliders[SoundPlayer::master]->SetValue(0.5f);
    settings().sliders[SoundPlayer::music]->SetValue(0.15f);
    const engine::AudioSource& source = *MusicPlayer::instance->aSource();
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f * 0.15f);
    settings().SetMusicVol(0.3f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f * 0.15f * 0.3f);
    settings().sliders[SoundPlayer::master]->SetValue(1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.15f * 0.3f)
        << "the speech's factor holds while the volume moves";
    settings().SetMusicVol(1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.15f);
}

// A table of settings, each with a change and a check. The check runs twice, straight after the
// change and again after a restart, so a setting that is applied but not saved, or saved but not
// applied on loading, fails.
TEST_F(SettingsTest, EverySettingIsAppliedAndSurvivesASaveAndALoad) {
    struct Case {
        const char* setting;
        std::function<void(SettingsMan&)> change;
        // Has to hold in both games, so it reads everything through the manager it is given and
        // keeps nothing from the first run.
        std::function<void(SettingsMan&)> check;
    };
    const Case cases[] = {
        {"volumes",
         [](SettingsMan& s) {
             // Each slider gets its own value, 0.1, 0.2 and so on, so that two volumes swapped in
             // the save would be noticed.
             for (std::size_t i = 0; i < s.sliders.size(); ++i)
                 s.sliders[i]->SetValue(0.1f * static_cast<float>(i + 1));
         },
         [](SettingsMan& s) {
             for (std::size_t i = 0; i < s.sliders.size(); ++i) {
                 EXPECT_FLOAT_EQ(DataMan::Data().soundVolumes[i], 0.1f * static_cast<float>(i + 1));
                 EXPECT_FLOAT_EQ(s.sliders[i]->Value(), 0.1f * static_cast<float>(i + 1));
             }
         }},
        {"quality", [](SettingsMan& s) { s.qualityDropdown->SetValue(1); },
         [](SettingsMan& s) {
             EXPECT_EQ(s.qualityDropdown->Value(), 1);
             EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
         }},
        {"screen mode", [](SettingsMan& s) { s.screenDropdown->SetValue(1); },
         [](SettingsMan& s) {
             EXPECT_EQ(s.screenDropdown->Value(), 1);
             EXPECT_EQ(Screen::Mode(), FullScreenMode::FullScreenWindow);
         }},
        {"resolution", [](SettingsMan& s) { s.ResChangePatch(17); },
         [](SettingsMan& s) {
             EXPECT_EQ(s.resDropdown->Value(), 17);
             EXPECT_EQ(Screen::Width(), 1680);
         }},
        {"control scheme", [](SettingsMan& s) { s.schemeDropdown->SetValue(3); },
         [](SettingsMan& s) {
             EXPECT_EQ(DataMan::Data().controlScheme, ControlSchemes::Joystick);
             EXPECT_EQ(s.schemeDropdown->Value(), 3);
         }},
        {"number notation", [](SettingsMan& s) { s.notationDropdown->SetValue(1); },
         [](SettingsMan& s) {
             EXPECT_EQ(NumberNotationIndex(), 1);
             EXPECT_EQ(s.notationDropdown->Value(), 1);
             // The sample beside the list must follow the notation too; only the part that shows
             // the chosen form is searched for, so the wording around it may change.
             EXPECT_NE(s.notationExample->text.find("$1.234e15"), std::string::npos)
                 << s.notationExample->text;
         }},
        {"frame cap", [](SettingsMan& s) { s.frameCapDropdown->SetValue(0); },
         [](SettingsMan& s) {
             EXPECT_EQ(s.frameCap, 30);
             EXPECT_EQ(s.frameCapDropdown->Value(), 0);
             EXPECT_EQ(engine::App::Current()->FrameCap(), 30) << "applied to the window";
         }},
        {"camera shake", [](SettingsMan& s) { s.BtnSwitchCamShake(); },
         [](SettingsMan& s) {
             // A switch only flips what is there, so these cases rely on a fresh game's state:
             // shake, anti-aliasing and ship marker begin on and end off, while the frame-rate
             // counter goes from off to on.
             EXPECT_FALSE(CamShake::instance->camShakeAcive);
             EXPECT_FALSE(s.camShakeActiveFill->ActiveSelf());
         }},
        {"anti-aliasing", [](SettingsMan& s) { s.BtnSwitchAntiAlias(); },
         [](SettingsMan& s) {
             EXPECT_FALSE(engine::Camera::Main()->antiAliasing);
             EXPECT_FALSE(s.antiAliasActiveFill->ActiveSelf());
         }},
        {"frame-rate counter", [](SettingsMan& s) { s.BtnFPSSwitch(); },
         [](SettingsMan& s) {
             EXPECT_TRUE(s.fpsActive);
             EXPECT_TRUE(s.fpsActiveFill->ActiveSelf());
         }},
        {"ship marker", [](SettingsMan& s) { s.BtnSwitchShipMarker(); },
         [](SettingsMan& s) {
             EXPECT_FALSE(s.enableShipMarker);
             EXPECT_FALSE(s.markerActiveFill->ActiveSelf());
         }},
        {"screen effects", [](SettingsMan&) { PostPosMan::instance->ToggleActive(); },
         [](SettingsMan&) {
             // The manager, the fill on its button and the engine's volume are checked separately,
             // since any one of them could be left behind after the load.
             EXPECT_FALSE(PostPosMan::instance->IsActive());
             EXPECT_FALSE(PostPosMan::instance->toggltBtnFill->ActiveSelf());
             EXPECT_FALSE(engine::PostProcessVolume::Active());
         }},
        {"interface scale", [](SettingsMan& s) { s.scaleDropdown->SetValue(5); },
         [](SettingsMan& s) {
             // Entry 5 is 150 percent, kept as the whole number 150 and passed to the canvases as
             // the factor 1.5.
             EXPECT_EQ(s.interfaceScale, 150);
             EXPECT_EQ(s.scaleDropdown->Value(), 5);
             for (engine::Canvas* c : s.scene().FindObjectsOfType<engine::Canvas>(true))
                 EXPECT_FLOAT_EQ(c->InterfaceScale(), 1.5f) << c->gameObject().name;
         }},
        {"reduced flashing", [](SettingsMan& s) { s.BtnSwitchReducedFlashing(); },
         [](SettingsMan& s) {
             EXPECT_TRUE(FlashComfort::Reduced());
             EXPECT_TRUE(s.reducedFlashingFill->ActiveSelf());
         }},
        {"reduced shake", [](SettingsMan& s) { s.BtnSwitchReducedShake(); },
         [](SettingsMan& s) {
             EXPECT_TRUE(CamShake::instance->reducedShake);
             // Reduced shake is a setting of its own; turning it on must not switch the shaking
             // off.
             EXPECT_TRUE(CamShake::instance->camShakeAcive) << "still shaking, less";
             EXPECT_TRUE(s.reducedShakeFill->ActiveSelf());
         }},
        {"this track's auto play", [](SettingsMan& s) { s.BtnMusicSkipSwitch(); },
         [](SettingsMan& s) {
             s.gameObject().SetActive(true);  // the panel shows the track as it opens
             // Only the track playing at the time, the first, loses its auto play; the second is
             // checked to show that the flags are kept per track.
             EXPECT_FALSE(MusicPlayer::instance->tracks[0].active);
             EXPECT_TRUE(MusicPlayer::instance->tracks[1].active);
             EXPECT_FALSE(s.songStateIcons[0]->ActiveSelf());
             EXPECT_TRUE(s.songStateIcons[1]->ActiveSelf());
         }},
        {"play state", [](SettingsMan& s) { s.BtnMusicStateChange(PlayState::shuffling); },
         [](SettingsMan& s) {
             // The play buttons are indexed by state: shuffling lights button 1, and button 0, lit
             // in a fresh game, must go dark.
             EXPECT_EQ(MusicPlayer::instance->CurrentPlayState(), PlayState::shuffling);
             EXPECT_TRUE(s.playButtons[1]->ActiveSelf());
             EXPECT_FALSE(s.playButtons[0]->ActiveSelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        StartWith();
        c.change(settings());
        c.check(settings());
        // The globals are not reset before this, so for screen and quality the second check also
        // sees what the first run left in place.
        Restart();
        c.check(settings());
        app_.reset();
        // StartWith without an edit loads what the folder holds, so this case's save must go or
        // the next case would not begin with a fresh game.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
        engine::QualitySettings::SetQualityLevel(3);
    }
}

// One text box serves two purposes, the marker's notice and the scheme's help, and whichever came
// last is shown. Opening the panel or choosing a scheme brings the help back.
TEST_F(SettingsTest, TheShipMarkerSwitchSaysSoUntilTheSchemeTextReturns) {
    StartWith();
    const engine::Text& text = *settings().schemeTextBox;
    settings().BtnSwitchShipMarker();
    EXPECT_EQ(text.text, "Ship marker deactivated");
    settings().BtnSwitchShipMarker();
    EXPECT_EQ(text.text, "Ship marker activated");
    OpenPanel();
    EXPECT_EQ(text.text, "Press the left/right buttons to move")
        << "opening the panel shows the scheme's help";
    settings().BtnSwitchShipMarker();
    settings().schemeDropdown->SetValue(1);
    EXPECT_EQ(text.text, "Click to choose fire direction");
    settings().schemeDropdown->SetValue(0);
    EXPECT_EQ(text.text,
              "Move with a/d or the left/right arrows\nFire with up, w, or space\nClick Abilities "
              "or use 1-4");
}

// Only the full-screen levels, 0 and 1, are asked for again; a windowed level leaves the window as
// it is, so a player's maximised window stays maximised.
TEST_F(SettingsTest, AFullScreenModeIsAskedForAgainWhenTheFocusReturns) {
    struct Case {
        const char* name;
        int screenLevel;
        FullScreenMode leftIn;  // what the system or the player made of the window meanwhile
        FullScreenMode after;
    };
    const Case cases[] = {
        {"borderless, restored by the system", 1, FullScreenMode::Windowed,
         FullScreenMode::FullScreenWindow},
        {"exclusive, restored by the system", 0, FullScreenMode::Windowed,
         FullScreenMode::ExclusiveFullScreen},
        {"a window the player maximised", 3, FullScreenMode::MaximizedWindow,
         FullScreenMode::MaximizedWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&](SaveData& d) { d.screenLevel = c.screenLevel; });
        // Changes the screen behind the manager's back, so that its saved level and the actual
        // mode disagree when the focus returns.
        Screen::SetMode(c.leftIn);
        app_->scene().BroadcastFocus(false);
        app_->scene().BroadcastFocus(true);
        EXPECT_EQ(Screen::Mode(), c.after);
        app_.reset();
    }
}

TEST_F(SettingsTest, OpeningThePanelPutsKeysAndPadsOnTheFirstVolume) {
    StartWith();
    engine::EventSystem& events = *engine::EventSystem::Current();
    // Whatever the start selected is cleared, so the selection found after opening comes from the
    // panel.
    events.SetSelectedGameObject(nullptr);
    OpenPanel();
    EXPECT_EQ(events.CurrentSelectedGameObject(), &settings().sliders[0]->gameObject());
    // Moves the focus away first: without this, a panel that merely kept its old selection would
    // pass the second check.
    events.SetSelectedGameObject(&settings().resDropdown->gameObject());
    settings().gameObject().SetActive(false);
    OpenPanel();
    EXPECT_EQ(events.CurrentSelectedGameObject(), &settings().sliders[0]->gameObject())
        << "every opening starts there";
}

// Tries every step on a wide, an upright and a low screen. The size asked for and the size applied
// are separate values, because a large step may have to shrink for the panel to fit.
TEST_F(SettingsTest, TheAccessPageSizesTheInterfaceAndKeepsThePanelOnTheScreenAtEveryStep) {
    StartWith();
    OpenPanel();
    settings().ShowPage(SettingsMan::kAccessPage);
    engine::GameObject& page = *settings().pages[SettingsMan::kAccessPage];
    for (const char* path :
         {"Comfort/Scale/List", "Comfort/ReducedFlashing", "Comfort/ReducedShake"})
        EXPECT_NE(page.Find(path), nullptr) << path;
    engine::Dropdown& list = *settings().scaleDropdown;
    EXPECT_EQ(list.options,
              (std::vector<std::string>{"75%", "90%", "100%", "115%", "125%", "150%"}));
    EXPECT_EQ(list.Value(), 2) << "a fresh game at 100%";
    EXPECT_FALSE(settings().reducedFlashingFill->ActiveSelf());
    EXPECT_FALSE(settings().reducedShakeFill->ActiveSelf());

    const engine::RectTransform& panel =
        *settings().gameObject().FindChild("Panel")->GetComponent<engine::RectTransform>();
    const engine::Canvas& canvas = *app_->scene().Find("Canvas")->GetComponent<engine::Canvas>();
    for (const Vec2 screen :
         {Vec2{1280.0f, 720.0f}, Vec2{720.0f, 1280.0f}, Vec2{1280.0f, 600.0f}}) {
        Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y),
                              FullScreenMode::Windowed);
        for (int step = 0; step < static_cast<int>(interface_scale::kStepPercents.size()); ++step) {
            SCOPED_TRACE(::testing::Message()
                         << screen.x << "x" << screen.y << " at step " << step);
            list.SetValue(step);
            // The new scale has to pass through a frame before the panel's corners are measured.
            Frame();
            const float asked = static_cast<float>(interface_scale::kStepPercents[step]) / 100.0f;
            EXPECT_FLOAT_EQ(canvas.InterfaceScale(), asked);
            // The canvas may apply less than was asked in order to fit, but never more.
            EXPECT_LE(canvas.AppliedInterfaceScale(), asked);
            const auto corners = panel.GetWorldCorners();
            // Corner 0 holds the smallest coordinates and corner 2 the largest, so these four
            // checks are enough to keep the whole panel on the screen.
            EXPECT_GE(corners[0].x, 0.0f);
            EXPECT_GE(corners[0].y, 0.0f);
            EXPECT_LE(corners[2].x, screen.x);
            EXPECT_LE(corners[2].y, screen.y);
            EXPECT_EQ(list.Value(), step) << "the list is where the player left it";
        }
    }
}

// The range is 75 to 150, so 1000 becomes 150, and both 10 and -5 become 75.
TEST_F(SettingsTest, AnEditedInterfaceScaleIsHeldToItsRangeAndAPlanetChangeLeavesIt) {
    const std::pair<int, int> cases[] = {{1000, 150}, {10, 75}, {-5, 75}, {120, 120}};
    for (const auto& [saved, used] : cases) {
        SCOPED_TRACE(saved);
        StartWith([saved](SaveData& d) { d.interfaceScale = saved; });
        EXPECT_EQ(settings().interfaceScale, used);
        const engine::Canvas& canvas =
            *app_->scene().Find("Canvas")->GetComponent<engine::Canvas>();
        EXPECT_FLOAT_EQ(canvas.InterfaceScale(), static_cast<float>(used) / 100.0f);
        // 120 lies in the range but is not one of the steps: the setting keeps 120, and the list
        // shows the step NearestStep picks for it.
        EXPECT_EQ(settings().scaleDropdown->Value(), interface_scale::NearestStep(used));
        // Reloads the settings with the game running; the held value must come out unchanged, and
        // the list's rounding must not find its way back into it.
        data().NextPlanet();
        EXPECT_EQ(settings().interfaceScale, used);
        EXPECT_FLOAT_EQ(canvas.InterfaceScale(), static_cast<float>(used) / 100.0f);
        app_.reset();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
}

// Steps through the tracks by hand and watches title, auto play icon and play buttons follow the
// player. The title box is shared: the auto play notice replaces the title until the track
// changes.
TEST_F(SettingsTest, MusicControlsShowTheTrackAndItsAutoPlay) {
    StartWith();
    OpenPanel();
    EXPECT_EQ(settings().musicTrackTitle->text, "Track 0 - Halcyra");
    EXPECT_TRUE(settings().playButtons[0]->ActiveSelf());
    settings().BtnMusicSkipSwitch();
    EXPECT_EQ(settings().musicTrackTitle->text, "This song will not auto play");
    settings().BtnTrackChange(true);
    EXPECT_EQ(MusicPlayer::instance->TrackNum(), 1);
    EXPECT_EQ(settings().musicTrackTitle->text, "Track 1 - Halcyra");
    EXPECT_TRUE(settings().songStateIcons[0]->ActiveSelf());
    // Goes back to track 0, whose auto play was switched off above; only automatic play passes
    // over such a track.
    settings().BtnTrackChange(false);
    EXPECT_EQ(MusicPlayer::instance->TrackNum(), 0)
        << "a manual step lands on a track out of auto play";
    EXPECT_FALSE(settings().songStateIcons[0]->ActiveSelf());
    settings().BtnMusicStateChange(PlayState::paused);
    EXPECT_TRUE(MusicPlayer::instance->musicPaused);
    // Button 3 belongs to the paused state, so it must light while button 0, lit at the start,
    // goes out.
    EXPECT_TRUE(settings().playButtons[3]->ActiveSelf());
    EXPECT_FALSE(settings().playButtons[0]->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
