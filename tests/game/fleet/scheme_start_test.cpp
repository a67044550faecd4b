// The control scheme a game starts with, in the main scene: a new game takes the pads on a
// machine with a touch screen and the keyboard on one without, a saved game keeps the
// scheme it had, and on a desktop the keys steer and fire a new game's fleet with no pads
// over the field.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/scripted_input.hpp"
#include "engine/scene/transform.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"

namespace game::testing {
namespace {

struct StartCase {
    const char* name;
    int touchScreens;
    bool saved;  // a saved game with `savedScheme`, else a new game
    ControlSchemes savedScheme;
    ControlSchemes expected;
};

class SchemeStart : public MenuTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SchemeStart, NewGamesFollowTheMachineSavedGamesKeepTheirScheme) {
    const StartCase& c = GetParam();
    if (c.saved) WriteSave([&](SaveData& s) { s.otherData.controlScheme = c.savedScheme; });
    touchScreens = c.touchScreens;
    ASSERT_TRUE(Start());
    EXPECT_EQ(DataMan::Data().controlScheme, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, SchemeStart,
    ::testing::Values(
        StartCase{"NewGameWithoutTouch", 0, false, ControlSchemes::Pads, ControlSchemes::Keyboard},
        StartCase{"NewGameWithTouch", 1, false, ControlSchemes::Keyboard, ControlSchemes::Pads},
        StartCase{"SavedPadsWithoutTouch", 0, true, ControlSchemes::Pads, ControlSchemes::Pads},
        StartCase{"SavedPointWithTouch", 2, true, ControlSchemes::Point, ControlSchemes::Point}),
    [](const auto& info) { return std::string(info.param.name); });

class DesktopStart : public MenuTest {};

TEST_F(DesktopStart, TheKeysSteerAndFireANewGamesFleetWithNoPadsShown) {
    ASSERT_TRUE(Start());
    LevelMan::instance->invulnerable = true;
    EnemiesMan::instance->BtnNextLeve();
    ASSERT_TRUE(RunUntil([] { return LevelMan::instance->InLevel(); }, 5.0f));
    Frames(2);
    const engine::GameObject* pads = scene().Find("HudCanvas/HUD/FleetControls/Pads");
    ASSERT_NE(pads, nullptr);
    EXPECT_FALSE(pads->ActiveInHierarchy());

    const float before = ShipMan::instance->transform().LocalEulerAngles().z;
    engine::ScriptedInput::PressKey(engine::KeyCode::RightArrow);
    engine::ScriptedInput::PressKey(engine::KeyCode::Space);
    Seconds(0.5f);
    EXPECT_LT(ControlMan::instance->Movement(), -0.5f);
    EXPECT_NE(ShipMan::instance->transform().LocalEulerAngles().z, before);
    EXPECT_TRUE(WeaponMan::instance->firing);
}

}  // namespace
}  // namespace game::testing
