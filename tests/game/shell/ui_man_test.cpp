// The menu controller in the main scene, headless: tapping the planet opens the main menu
// only between levels while the planet lives and the spawner allows it, and so does every
// other way of asking for a menu (handlers, clicks, touches, keys, the game pad); during a
// level the keys steer and focus no button; the view reset brings back the in-level screen
// with a save and the home view; the close buttons and the back key close an open menu; a
// level under the pads scheme slides the bars aside; the reactor and the collider open on the
// right beside what they show; and the shared fade reaches its target and leaves the group's
// flags as asked.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/play_field.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/shell/cam_man.hpp"
#include "game/shell/canvas_man.hpp"
#include "game/shell/menu_fixture.hpp"

namespace game::testing {
namespace {

class UIManTest : public MenuTest {
protected:
    engine::CanvasGroup& MenuGroup(int index) const {
        return *ui().menus[static_cast<std::size_t>(index)];
    }
    bool MenuOpen(int index) const {
        const engine::CanvasGroup& g = MenuGroup(index);
        return ui().currentMenu == index && g.gameObject().ActiveSelf() && g.Alpha() == 1.0f &&
               g.Interactable() && g.BlocksRaycasts();
    }
    bool MenuClosed(int index) const {
        const engine::CanvasGroup& g = MenuGroup(index);
        return !g.gameObject().ActiveSelf() && g.Alpha() == 0.0f;
    }
    // The camera's distance from the planet's centre.
    static float CameraDistance() {
        return glm::length(engine::Camera::Main()->transform().Position());
    }
    // Where the left and right bars' inner edges stand, as shares of the travel width.
    static engine::Vec2 BarShifts() {
        const CanvasMan& bars = *CanvasMan::instance;
        const float w = bars.GetComponent<engine::RectTransform>()->Rect().width;
        return {bars.UIRectLeft->OffsetMax().x / w, -bars.UIRectRight->OffsetMin().x / w};
    }
    // The centre on the screen of the interface element at `path`.
    engine::Vec2 CentreOf(const std::string& path) const {
        const auto c = At<engine::RectTransform>(path)->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
    }
    // Some menu is open or on its way in.
    bool AnyMenuOpen() const {
        if (ui().currentMenu != ui().LastMenu()) return true;
        for (const int m :
             {UIMan::mainMenu, UIMan::structureMenu, UIMan::reactorMenu, UIMan::colliderMenu})
            if (!MenuClosed(m)) return true;
        return false;
    }
    static engine::GameObject* Focused() {
        return engine::EventSystem::Current()->CurrentSelectedGameObject();
    }
    // A level under way that the enemies cannot end meanwhile.
    bool RunALevel() {
        LevelMan::instance->invulnerable = true;
        EnemiesMan::instance->BtnNextLeve();
        return RunUntil([] { return LevelMan::instance->InLevel(); }, 5.0f);
    }
    // The planet's centre on the screen.
    static engine::Vec2 PlanetOnScreen() {
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(engine::Vec3{0.0f});
        return {p.x, p.y};
    }
    // The planet's radius on the screen, in pixels.
    static float PlanetRadiusOnScreen() {
        const engine::Vec3 rim =
            engine::Camera::Main()->WorldToScreenPoint(engine::Vec3{kHomePlanetRadius, 0.0f, 0.0f});
        return glm::length(engine::Vec2{rim} - PlanetOnScreen());
    }
};

TEST_F(UIManTest, TappingThePlanetOpensTheMainMenuOnlyWhenAllowed) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ui().ViewIsReset());
    const int inLevel = ui().LastMenu();
    ASSERT_TRUE(MenuOpen(inLevel));

    // Refused while the spawner holds the menus and while the planet is dead.
    struct Refusal {
        const char* why;
        bool canClick;
        bool alive;
    };
    for (const Refusal r : {Refusal{"the spawner holds the menus", false, true},
                            Refusal{"the planet is dead", true, false}}) {
        ui().canClickMenu = r.canClick;
        LevelMan::Alive = r.alive;
        const engine::AudioSource* before = NewestSound();
        ui().BtnPlanet();
        Seconds(1.0f);
        EXPECT_TRUE(ui().ViewIsReset()) << r.why;
        EXPECT_TRUE(MenuOpen(inLevel)) << r.why;
        EXPECT_EQ(NewestSound(), before) << r.why << ": not even the sound";
    }
    ui().canClickMenu = true;
    LevelMan::Alive = true;

    ui().BtnPlanet();
    EXPECT_EQ(LastSound(), "planet_main_select");
    Seconds(1.0f);
    EXPECT_FALSE(ui().ViewIsReset());
    EXPECT_TRUE(MenuOpen(UIMan::mainMenu));
    EXPECT_TRUE(MenuClosed(inLevel));
    EXPECT_FALSE(ui().MainButtons->BlocksRaycasts()) << "the main menu's rows take the taps";
    EXPECT_FALSE(ui().levelStuff->gameObject().ActiveSelf());
    EXPECT_EQ(ui().payoutCanvas->Alpha(), 0.0f);
    EXPECT_NEAR(CameraDistance(), UIMan::menuZoom, 1e-3f);
    EXPECT_NEAR(BarShifts().x, UIMan::shiftUIMain, 1e-5f);
    EXPECT_NEAR(BarShifts().y, UIMan::shiftUIMain, 1e-5f);

    // Back to the world, then a level: the planet is refused while it runs.
    ui().ViewReset();
    Seconds(1.0f);
    EnemiesMan::instance->BtnNextLeve();
    ASSERT_TRUE(RunUntil([] { return LevelMan::instance->InLevel(); }, 5.0f));
    ui().canClickMenu = true;  // only the running level stands in the way
    ui().BtnPlanet();
    Seconds(0.5f);
    EXPECT_TRUE(ui().ViewIsReset()) << "no menu during a level";
    EXPECT_NE(LastSound(), "planet_main_select");
}

TEST_F(UIManTest, TheViewResetSavesAndBringsTheWorldBack) {
    ASSERT_TRUE(Start());
    const engine::Transform& camera = engine::Camera::Main()->transform();
    const engine::Vec3 homePosition = camera.Position();
    const engine::Quat homeRotation = camera.Rotation();
    ui().BtnPlanet();
    Seconds(1.0f);
    ASSERT_NEAR(CameraDistance(), UIMan::menuZoom, 1e-3f);

    // The main menu's own close button.
    engine::Log::Clear();
    At<engine::Button>("MenuCanvas/UI/MainMenu/BtnClose")->onClick.Invoke();
    EXPECT_TRUE(engine::Log::Contains("saving - World menu closed"));
    EXPECT_EQ(LastSound(), "ui_return");
    Seconds(1.0f);
    EXPECT_TRUE(ui().ViewIsReset());
    EXPECT_TRUE(MenuOpen(ui().LastMenu()));
    EXPECT_TRUE(MenuClosed(UIMan::mainMenu));
    EXPECT_TRUE(ui().MainButtons->BlocksRaycasts());
    EXPECT_EQ(ui().levelStuff->Alpha(), 1.0f);
    EXPECT_EQ(ui().payoutCanvas->Alpha(), 1.0f);
    EXPECT_NEAR(glm::length(camera.Position() - homePosition), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Angle(camera.Rotation(), homeRotation), 0.0f, 0.05f);
    EXPECT_NEAR(BarShifts().x, 0.0f, 1e-5f);
    EXPECT_NEAR(BarShifts().y, 0.0f, 1e-5f);
}

TEST_F(UIManTest, TheBackKeyClosesAnOpenMenu) {
    ASSERT_TRUE(Start());
    ui().BtnPlanet();
    Seconds(1.0f);
    ui().ViewLastStructure();
    Seconds(1.0f);
    ASSERT_TRUE(MenuOpen(UIMan::structureMenu));
    engine::ScriptedInput::TapKey(engine::KeyCode::Escape);
    Seconds(1.0f);
    EXPECT_TRUE(ui().ViewIsReset());
    EXPECT_TRUE(MenuOpen(ui().LastMenu()));
    EXPECT_TRUE(MenuClosed(UIMan::structureMenu));
}

TEST_F(UIManTest, APlanetTapByMouseOrTouchOpensTheMenuUnlessTheInterfaceTookIt) {
    ASSERT_TRUE(Start());
    const engine::Vec2 planet = PlanetOnScreen();
    const float r = PlanetRadiusOnScreen();
    ASSERT_GT(r, 10.0f);
    // Something of the interface over the planet's lower half (the canvas is at the
    // reference scale here, one unit a pixel).
    engine::GameObject* canvas = scene().Find("HudCanvas");
    engine::Image& cover = engine::UiFactory::CreateImage(
        *canvas, "Cover", engine::ImageShape::Rectangle, engine::Color{0.0f, 0.0f, 0.0f, 0.2f});
    engine::UiFactory::Place(cover.gameObject(), engine::Vec2{0.0f}, engine::Vec2{0.0f},
                             engine::Vec2{planet.x - r, planet.y - 1.5f * r},
                             engine::Vec2{2.0f * r, 1.3f * r});
    Frames(1);

    struct Case {
        const char* what;
        bool touch;
        engine::Vec2 at;
        bool opens;
    };
    const Case cases[] = {
        {"a click on the planet", false, planet + engine::Vec2{0.0f, 0.6f * r}, true},
        {"a touch on the planet", true, planet + engine::Vec2{0.0f, 0.6f * r}, true},
        {"a click beside the planet", false, planet + engine::Vec2{200.0f, 0.0f}, false},
        {"a touch beside the planet", true, planet + engine::Vec2{0.0f, -200.0f}, false},
        {"a click on the interface over the planet", false, planet + engine::Vec2{0.0f, -0.6f * r},
         false},
        {"a touch on the interface over the planet", true, planet + engine::Vec2{0.0f, -0.6f * r},
         false},
    };
    for (const Case& c : cases) {
        if (c.touch) {
            engine::ScriptedInput::TouchBegin(1, c.at);
            Frames(1);
            engine::ScriptedInput::TouchEnd(1, c.at);
        } else {
            engine::ScriptedInput::Click(c.at);
        }
        Frames(2);
        EXPECT_EQ(!ui().ViewIsReset(), c.opens) << c.what;
        if (!ui().ViewIsReset()) {
            ui().ViewReset();
            Seconds(1.0f);
        }
    }
}

// Every way of asking for a menu answers to the same rule: between levels, while the planet
// lives. Keys and the game pad press the focused button like a click does, so they must not
// open the shop behind which the planet would die.
TEST_F(UIManTest, AMenuOpensOnlyBetweenLevelsWhileThePlanetLivesWhateverAsks) {
    ASSERT_TRUE(Start());
    const std::string bar = "MenuCanvas/UI/MainButtons/BtnLeft/BtnStructures";
    auto focusBarAndTap = [this, bar](engine::KeyCode key) {
        engine::EventSystem::Current()->SetSelectedGameObject(scene().Find(bar));
        engine::ScriptedInput::TapKey(key);
        Frames(1);
    };
    struct Opener {
        const char* what;
        std::function<void()> ask;
    };
    const Opener openers[] = {
        {"tapping the planet", [this] { ui().BtnPlanet(); }},
        {"the main menu's handler", [this] { ui().ViewMenu(); }},
        {"the shop's handler", [this] { ui().ViewStructure(0, true, true); }},
        {"the ship menu's handler", [this] { ui().ViewShip(); }},
        {"the cargo hold's handler", [this] { ui().ViewShipCargo(); }},
        {"the shipyard's handler", [this] { ui().ViewShipyard(); }},
        {"a click on the shipyard button",
         [this] {
             engine::ScriptedInput::Click(
                 CentreOf("MenuCanvas/UI/MainButtons/BtnRight/BtnShipyard"));
         }},
        {"a click on the structures button",
         [this, bar] { engine::ScriptedInput::Click(CentreOf(bar)); }},
        {"a touch on the structures button",
         [this, bar] {
             engine::ScriptedInput::TouchBegin(9, CentreOf(bar));
             Frames(1);
             engine::ScriptedInput::TouchEnd(9, CentreOf(bar));
         }},
        {"Enter on the structures button", [&] { focusBarAndTap(engine::KeyCode::Return); }},
        {"the pad's A on the structures button", [&] { focusBarAndTap(engine::KeyCode::PadA); }},
        {"the reactor's handler", [this] { ui().ViewReactor(); }},
        {"the collider's handler", [this] { ui().ViewCollider(); }},
        {"a click on the reactor button",
         [this] {
             engine::ScriptedInput::Click(
                 CentreOf("MenuCanvas/UI/MainButtons/BtnRight/BtnReactor"));
         }},
        {"Enter on the collider button",
         [this] {
             engine::EventSystem::Current()->SetSelectedGameObject(
                 scene().Find("MenuCanvas/UI/MainButtons/BtnRight/BtnCollider"));
             engine::ScriptedInput::TapKey(engine::KeyCode::Return);
             Frames(1);
         }},
    };
    auto tryAll = [&](const char* situation, bool opens) {
        for (const Opener& o : openers) {
            o.ask();
            Seconds(1.0f);
            EXPECT_EQ(AnyMenuOpen(), opens) << o.what << " " << situation;
            if (AnyMenuOpen()) {
                ui().ViewReset();
                Seconds(1.0f);
            }
        }
    };
    tryAll("between levels", true);
    LevelMan::Alive = false;
    tryAll("while the planet is dead", false);
    LevelMan::Alive = true;
    ASSERT_TRUE(RunALevel());
    ui().canClickMenu = true;  // only the running level stands in the way
    tryAll("during a level", false);
    EXPECT_TRUE(LevelMan::instance->InLevel());
}

// During a level the arrows and the pad's d-pad steer the fleet: they move no focus onto the
// buttons, so Enter and the pad's A (which also fires) press nothing.
TEST_F(UIManTest, DuringALevelTheKeysSteerAndFocusNoButton) {
    ASSERT_TRUE(Start());
    engine::ScriptedInput::TapKey(engine::KeyCode::RightArrow);
    Frames(1);
    ASSERT_NE(Focused(), nullptr) << "between levels the arrows walk the buttons";
    ASSERT_TRUE(RunALevel());
    Frames(2);
    EXPECT_EQ(Focused(), nullptr) << "the focus from before the level is dropped";

    const bool hold = EnemiesMan::instance->HoldNextLevel();
    const bool autopilot = ui().AutoFire();
    using engine::KeyCode;
    for (const KeyCode k : {KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow,
                            KeyCode::DownArrow, KeyCode::PadDpadLeft, KeyCode::PadDpadUp,
                            KeyCode::Return, KeyCode::PadA, KeyCode::Space}) {
        engine::ScriptedInput::TapKey(k);
        Frames(2);
        EXPECT_EQ(Focused(), nullptr) << engine::KeyName(k);
    }
    Seconds(1.0f);
    EXPECT_FALSE(AnyMenuOpen());
    EXPECT_EQ(EnemiesMan::instance->HoldNextLevel(), hold);
    EXPECT_EQ(ui().AutoFire(), autopilot);

    // Once the level is over the interface has the keys again.
    LevelMan::instance->SetInLevel(false);
    Frames(1);
    engine::ScriptedInput::TapKey(KeyCode::RightArrow);
    Frames(1);
    EXPECT_NE(Focused(), nullptr);
}

// The reactor and the collider open on the right, from the main menu's rows and from the
// edge bar; the collider's close-up puts its station left of the panel, and the reactor
// opens without a flight while there is no satellite to fly to.
TEST_F(UIManTest, TheRightHandMenusOpenBesideWhatTheyShow) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* button;
        int menu;
    };
    for (const Case c :
         {Case{"BtnReactor", UIMan::reactorMenu}, Case{"BtnCollider", UIMan::colliderMenu}}) {
        ui().BtnPlanet();
        Seconds(1.0f);
        engine::ScriptedInput::Click(CentreOf(std::string("MenuCanvas/UI/MainMenu/") + c.button));
        Seconds(1.0f);
        EXPECT_TRUE(MenuOpen(c.menu)) << c.button << " row";
        EXPECT_NEAR(BarShifts().x, 0.0f, 1e-5f) << c.button;
        EXPECT_NEAR(BarShifts().y, UIMan::shiftUMenu, 1e-5f) << c.button;
        ui().ViewReset();
        Seconds(1.0f);
        engine::ScriptedInput::Click(
            CentreOf(std::string("MenuCanvas/UI/MainButtons/BtnRight/") + c.button));
        Seconds(1.0f);
        EXPECT_TRUE(MenuOpen(c.menu)) << c.button << " on the bar";
        EXPECT_FALSE(ui().ViewIsReset()) << c.button;
        EXPECT_FALSE(ui().levelStuff->gameObject().ActiveSelf()) << c.button;
        ui().ViewReset();
        Seconds(1.0f);
    }

    // The close-ups: the collider's station and the reactor satellite (which keeps orbiting
    // while the camera follows it), each left of the panel.
    struct CloseUp {
        const char* what;
        void (UIMan::*open)();
        std::function<const engine::Transform*()> target;
        float reach;
    };
    const CloseUp closeUps[] = {
        {"collider station", &UIMan::ViewCollider,
         [this] { return &ui().satCollider->transform(); }, 0.05f},
        {"reactor satellite", &UIMan::ViewReactor,
         [] { return SatelliteMan::GetSatTrans(SatelliteMan::reactor); }, 0.2f},
    };
    for (const CloseUp& c : closeUps) {
        (ui().*c.open)();
        Seconds(3.0f);
        const engine::Transform* target = c.target();
        ASSERT_NE(target, nullptr) << c.what;
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Vec3 at = target->Position();
        // One unit over and three quarters aside, then moved sideways in its own frame.
        EXPECT_NEAR(glm::length(camera.transform().Position() - at),
                    std::hypot(1.25f, UIMan::shiftCamSat), c.reach)
            << c.what;
        const engine::Vec3 onScreen = camera.WorldToScreenPoint(at);
        const engine::Vec2 size{static_cast<float>(engine::Screen::Width()),
                                static_cast<float>(engine::Screen::Height())};
        EXPECT_GT(onScreen.z, 0.0f) << c.what << " in front of the camera";
        EXPECT_GT(onScreen.x, 0.0f) << c.what;
        EXPECT_LT(onScreen.x, size.x * 0.35f) << c.what << " left of the panel";
        EXPECT_GT(onScreen.y, size.y * 0.2f) << c.what;
        EXPECT_LT(onScreen.y, size.y * 0.8f) << c.what;
        ui().ViewReset();
        Seconds(1.0f);
    }
}

// The Ark opens on the left, from its row and from the left bar, and its close-up puts
// the Ark satellite right of the panel.
TEST_F(UIManTest, TheArkOpensOnTheLeftBesideItsSatellite) {
    ASSERT_TRUE(Start());
    for (const char* from :
         {"MenuCanvas/UI/MainMenu/BtnArk", "MenuCanvas/UI/MainButtons/BtnLeft/BtnArk"}) {
        if (std::string(from).find("MainMenu") != std::string::npos) {
            ui().BtnPlanet();
            Seconds(1.0f);
        }
        engine::ScriptedInput::Click(CentreOf(from));
        Seconds(3.0f);
        EXPECT_TRUE(MenuOpen(UIMan::arkMenu)) << from;
        EXPECT_NEAR(BarShifts().x, UIMan::shiftUMenu, 1e-5f) << from;
        EXPECT_NEAR(BarShifts().y, 0.0f, 1e-5f) << from;
        const engine::Transform* ark = SatelliteMan::GetSatTrans(SatelliteMan::ark);
        ASSERT_NE(ark, nullptr);
        const engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(ark->Position());
        const float width = static_cast<float>(engine::Screen::Width());
        EXPECT_GT(onScreen.z, 0.0f) << "in front of the camera";
        EXPECT_GT(onScreen.x, width * 0.65f) << "right of the panel";
        EXPECT_LT(onScreen.x, width) << from;
        ui().ViewReset();
        Seconds(1.0f);
    }
}

TEST_F(UIManTest, ALevelUnderThePadsSlidesTheBarsClearOfThem) {
    WriteSave([](SaveData& s) { s.otherData.controlScheme = ControlSchemes::Pads; });
    ASSERT_TRUE(Start());
    EXPECT_NEAR(BarShifts().x, 0.0f, 1e-5f) << "between levels the bars hug the edges";
    EnemiesMan::instance->BtnNextLeve();
    ASSERT_TRUE(RunUntil([] { return LevelMan::instance->InLevel(); }, 5.0f));
    Seconds(1.0f);
    EXPECT_NEAR(BarShifts().x, UIMan::shiftUIMobile, 1e-5f);
    EXPECT_NEAR(BarShifts().y, UIMan::shiftUIMobile, 1e-5f);
    EXPECT_TRUE(MenuOpen(ui().LastMenu()));
    EXPECT_TRUE(ui().MainButtons->BlocksRaycasts());
}

TEST_F(UIManTest, ASchemeChangedDuringALevelMovesTheBarsOnTheNextSetControls) {
    WriteSave([](SaveData& s) { s.otherData.controlScheme = ControlSchemes::Keyboard; });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunALevel());
    Seconds(1.0f);
    EXPECT_NEAR(BarShifts().x, 0.0f, 1e-5f);
    // The settings switch the scheme and ask for the controls again.
    for (const auto& [scheme, shift] : {std::pair{ControlSchemes::Pads, UIMan::shiftUIMobile},
                                        std::pair{ControlSchemes::Joystick, 0.0f},
                                        std::pair{ControlSchemes::Pads, UIMan::shiftUIMobile},
                                        std::pair{ControlSchemes::Point, 0.0f}}) {
        DataMan::Data().controlScheme = scheme;
        ui().SetControls();
        Seconds(1.0f);
        EXPECT_NEAR(BarShifts().x, shift, 1e-5f) << static_cast<int>(scheme);
        EXPECT_NEAR(BarShifts().y, shift, 1e-5f);
        EXPECT_TRUE(MenuOpen(ui().LastMenu()));
    }
}

TEST_F(UIManTest, TheFadeReachesItsTargetAndSetsTheGroupsFlags) {
    ASSERT_TRUE(Start());
    struct Case {
        bool active;
        bool effect;
    };
    for (const Case c :
         {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        engine::GameObject& o =
            engine::UiFactory::CreateElement(*scene().Find("MenuCanvas"), "Faded");
        auto& group = o.AddComponent<engine::CanvasGroup>();
        // The opposite of the target, so every flag the fade sets is seen to change.
        group.SetAlpha(c.active ? 0.0f : 1.0f);
        group.SetInteractable(!c.active);
        group.SetBlocksRaycasts(!c.active);
        o.SetActive(!c.active || !c.effect);
        const int before = ui().FadesRunning();
        ui().Fade(&group, c.active, 0.2f, 0.3f, c.effect);
        EXPECT_EQ(ui().FadesRunning(), before + 1);
        if (c.effect) {
            EXPECT_TRUE(o.ActiveSelf()) << "switched on for the fade";
            EXPECT_FALSE(group.Interactable());
            EXPECT_FALSE(group.BlocksRaycasts());
        }
        Seconds(0.1f);
        EXPECT_EQ(group.Alpha(), c.active ? 0.0f : 1.0f) << "still waiting out the delay";
        Seconds(0.6f);
        EXPECT_EQ(group.Alpha(), c.active ? 1.0f : 0.0f);
        EXPECT_EQ(ui().FadesRunning(), before);
        const bool flags = c.effect ? c.active : !c.active;
        EXPECT_EQ(group.Interactable(), flags) << c.active << c.effect;
        EXPECT_EQ(group.BlocksRaycasts(), flags) << c.active << c.effect;
        EXPECT_EQ(o.ActiveSelf(), c.effect ? c.active : true) << c.active << c.effect;
        scene().Destroy(o);
        Frames(1);
    }
}

}  // namespace
}  // namespace game::testing
