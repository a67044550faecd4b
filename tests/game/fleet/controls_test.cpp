// The fleet's controls: the four schemes turning and firing the fleet, the keyboard and the
// game pad in every scheme, the pads and the joystick driven through the interface by
// touches (several fingers on one pad, the focus lost while held) and the mouse, and the
// autopilot.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/scripted_input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "fleet_fixture.hpp"
#include "game/fleet/joy_stick_man.hpp"

namespace game::testing {
namespace {

using engine::ScriptedInput;
using engine::Vec2;
using engine::Vec3;

// Adds scheme selection and screen positions to the fleet fixture. The tests script input first
// and run a frame after it, since the controls take up scripted input during a frame. Throughout,
// a direction of 1 is an anticlockwise turn (left) and -1 a clockwise one (right). `direction` is
// the turn asked for, while `Movement()` is the turn that builds up and dies away behind it.
class Controls : public FleetTest {
protected:
    // The scheme is set in the record before the fleet builds itself, and the level starts before
    // the last frame. Without a running level the controls read no input and the pads stay hidden.
    void StartWith(ControlSchemes scheme) {
        Start([scheme](OtherData& o) { o.controlScheme = scheme; });
        EnterLevel();
        Frame();  // the on-screen controls of the scheme appear
    }

    // The centre of a named interface element, in screen pixels.
    Vec2 ScreenCentre(const char* name) {
        // The first element with a matching name is taken, so a name used here has to be unique
        // among the scene's elements.
        for (engine::RectTransform* r : scene().FindObjectsOfType<engine::RectTransform>())
            if (r->gameObject().name == name) {
                // Corners 0 and 2 are diagonally opposite, so their average is the centre: (100,
                // 50) and (180, 130) give (140, 90).
                const auto c = r->GetWorldCorners();
                return Vec2{(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
            }
        // This records a failure without stopping the test, which carries on with the screen's
        // origin as its position.
        ADD_FAILURE() << "no element " << name;
        return Vec2{0.0f};
    }

    // Drops the depth. It needs the main camera, so a test can call it only after `Start` has
    // built the camera rig.
    Vec2 ScreenOf(Vec3 world) {
        const Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return Vec2{s.x, s.y};
    }
};

struct BandCase {
    // Measured 5 units out along the up axis. The cases place the edge of the band between 0.1 and
    // 0.2 on either side, and the one at 3.0 shows that the turn does not grow with distance.
    float offset;  // along the fleet's right direction, from its up axis
    float direction;
};

class PointBand : public Controls, public ::testing::WithParamInterface<BandCase> {};

// The point is built from the world's origin with the fleet's own axes, so it stands for an offset
// from the fleet only while the fleet sits at the origin. A point to the right asks for -1, one to
// the left for 1.
TEST_P(PointBand, TurnsOnlyOutsideTheBandAroundTheUpAxis) {
    StartWith(ControlSchemes::Point);
    const Vec3 point =
        ships().transform().Up() * 5.0f + ships().transform().Right() * GetParam().offset;
    ScriptedInput::MoveMouse(ScreenOf(point));
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, GetParam().direction);
    EXPECT_FALSE(weapon().firing);
    // Pointing alone steers. The fire needs the button, which is why the weapon is checked on both
    // sides of the press.
    ScriptedInput::PressMouse();
    Frame();
    EXPECT_TRUE(weapon().firing);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PointBand,
                         ::testing::Values(BandCase{0.1f, 0.0f}, BandCase{0.2f, -1.0f},
                                           BandCase{-0.1f, 0.0f}, BandCase{-0.2f, 1.0f},
                                           BandCase{3.0f, -1.0f}));

TEST_F(Controls, BothPadsFireAndHoldStillAndReleasingOneTurnsWithTheOther) {
    StartWith(ControlSchemes::Pads);
    ScriptedInput::TouchBegin(1, ScreenCentre("PadLeft"));
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, 1.0f);
    EXPECT_TRUE(weapon().firing);

    // The two pads cancel out, 1 - 1 = 0, yet each still counts for the fire.
    ScriptedInput::TouchBegin(2, ScreenCentre("PadRight"));
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, 0.0f);
    EXPECT_TRUE(weapon().firing);

    // The second finger has not moved or pressed again, so the new turn has to come from the state
    // kept for the right pad and not from a fresh press.
    ScriptedInput::TouchEnd(1, ScreenCentre("PadLeft"));
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, -1.0f);
    EXPECT_TRUE(weapon().firing);

    ScriptedInput::TouchEnd(2, ScreenCentre("PadRight"));
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, 0.0f);
    EXPECT_FALSE(weapon().firing);
}

// Fingers on the pads, pressed and lifted in every order: a pad is held while at least one
// finger holds it, so the turn and the fire always follow what is held right now.
TEST_F(Controls, FingersOnThePadsInEveryOrderTurnAndFireAsHeld) {
    // One scene serves all the orders. That works because each order lifts every finger it
    // pressed, so the next one starts with nothing held and can use the same ids again. Two
    // fingers give 2 x 2 = 4 orders and three give 6 x 6 = 36, which makes 80 over the four cases.
    StartWith(ControlSchemes::Pads);
    struct Finger {
        int id;
        bool left;  // on the left pad, else the right
    };
    struct Case {
        const char* name;
        std::vector<Finger> fingers;
    };
    const Case cases[] = {
        {"two on the left pad", {{1, true}, {2, true}}},
        {"two on the right pad", {{1, false}, {2, false}}},
        {"three on the left pad", {{1, true}, {2, true}, {3, true}}},
        {"two on the left pad and one on the right", {{1, true}, {2, true}, {3, false}}},
    };
    const Vec2 leftPad = ScreenCentre("PadLeft");
    const Vec2 rightPad = ScreenCentre("PadRight");
    // Spreads the fingers 12 pixels apart by id so that no two share a point: finger 3 lands 36
    // pixels right of the centre. The pads must be wide enough for that offset still to hit them.
    auto where = [&](const Finger& f) {
        return (f.left ? leftPad : rightPad) + Vec2{12.0f * static_cast<float>(f.id), 0.0f};
    };
    // Works out the expected state from the list of held fingers alone, independently of how the
    // controls count them.
    auto expectHeld = [&](const std::vector<Finger>& held, const std::string& step) {
        bool left = false, right = false;
        // The conditional picks which of the two variables is assigned, so several fingers on one
        // pad set the same flag again instead of adding up.
        for (const Finger& f : held) (f.left ? left : right) = true;
        EXPECT_EQ(controls().LDown(), left) << step;
        EXPECT_EQ(controls().RDown(), right) << step;
        // Three fingers on the left pad still give 1, not 3, and a finger on each pad gives 0.
        EXPECT_FLOAT_EQ(controls().direction, (left ? 1.0f : 0.0f) - (right ? 1.0f : 0.0f)) << step;
        EXPECT_EQ(weapon().firing, left || right) << step;
    };

    for (const Case& c : cases) {
        std::vector<int> presses(c.fingers.size());
        // These are indices into `fingers`, not finger ids. They start in ascending order because
        // `std::next_permutation` reaches every order only when it begins from the sorted one.
        for (std::size_t i = 0; i < presses.size(); ++i) presses[i] = static_cast<int>(i);
        do {
            std::vector<int> releases = presses;
            // The copy comes in whatever order the presses have reached, so it is sorted again.
            // Otherwise the inner loop would skip the lifting orders that sort before it.
            std::sort(releases.begin(), releases.end());
            do {
                std::string order = std::string(c.name) + ", pressed";
                for (int i : presses) order += " " + std::to_string(c.fingers[i].id);
                order += ", lifted";
                for (int i : releases) order += " " + std::to_string(c.fingers[i].id);
                // Adds the whole order to the message of a failed check, which would otherwise not
                // tell which of the permutations broke.
                SCOPED_TRACE(order);
                std::vector<Finger> held;
                for (int i : presses) {
                    ScriptedInput::TouchBegin(c.fingers[i].id, where(c.fingers[i]));
                    Frame();
                    // The list is brought up to date before the check, so the expectation already
                    // includes the finger that has just gone down.
                    held.push_back(c.fingers[i]);
                    expectHeld(held, "finger " + std::to_string(c.fingers[i].id) + " down");
                }
                for (int i : releases) {
                    ScriptedInput::TouchEnd(c.fingers[i].id, where(c.fingers[i]));
                    Frame();
                    // Removes by id, since fingers may be lifted in a different order from the one
                    // they were pressed in.
                    std::erase_if(held, [&](const Finger& f) { return f.id == c.fingers[i].id; });
                    expectHeld(held, "finger " + std::to_string(c.fingers[i].id) + " up");
                }
            } while (std::next_permutation(releases.begin(), releases.end()));
        } while (std::next_permutation(presses.begin(), presses.end()));
    }
}

// The fingers are never lifted by the script, so the loss of focus alone has to clear the pads,
// including the left one with two fingers on it.
TEST_F(Controls, LosingTheFocusLetsGoOfEveryPad) {
    StartWith(ControlSchemes::Pads);
    struct Case {
        const char* name;
        bool mouse;  // the mouse on the right pad, else fingers on both pads
    };
    for (const Case c : {Case{"fingers", false}, Case{"the mouse", true}}) {
        SCOPED_TRACE(c.name);
        if (c.mouse) {
            ScriptedInput::MoveMouse(ScreenCentre("PadRight"));
            ScriptedInput::PressMouse();
        } else {
            ScriptedInput::TouchBegin(1, ScreenCentre("PadLeft"));
            ScriptedInput::TouchBegin(2, ScreenCentre("PadLeft") + Vec2{20.0f, 0.0f});
            ScriptedInput::TouchBegin(3, ScreenCentre("PadRight"));
        }
        // Half a second lets the turn build up, so that the later check on `Movement()` has
        // something to see die away.
        Frames(30);
        ASSERT_TRUE(weapon().firing);
        ScriptedInput::LoseFocus();
        Frame();
        EXPECT_FALSE(controls().LDown());
        EXPECT_FALSE(controls().RDown());
        EXPECT_FLOAT_EQ(controls().direction, 0.0f);
        EXPECT_FALSE(weapon().firing);
        // Two seconds for the turn to run down. A pad that was still held would keep it near full
        // strength.
        Frames(120);
        EXPECT_NEAR(controls().Movement(), 0.0f, 0.01f) << "nothing keeps the ring turning";
        // The script still holds the button after the focus is lost, so it is let go here before
        // the new touch is tried.
        if (c.mouse) ScriptedInput::ReleaseMouse();
        Frame();
    }
    // A new touch afterwards works as ever.
    ScriptedInput::TouchBegin(4, ScreenCentre("PadRight"));
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, -1.0f);
    EXPECT_TRUE(weapon().firing);
}

TEST_F(Controls, AMouseHeldOnAPadTurnsAndFiresUntilReleased) {
    StartWith(ControlSchemes::Pads);
    ScriptedInput::MoveMouse(ScreenCentre("PadRight"));
    ScriptedInput::PressMouse();
    Frames(30);
    EXPECT_FLOAT_EQ(controls().direction, -1.0f);
    EXPECT_TRUE(weapon().firing);
    // The turn is close to full strength within half a second of the press, while `direction`
    // takes its value at once.
    EXPECT_LT(controls().Movement(), -0.9f);
    ScriptedInput::ReleaseMouse();
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, 0.0f);
    EXPECT_FALSE(weapon().firing);
}

TEST_F(Controls, PadsShowOnlyUnderTheirSchemeWhileALevelRuns) {
    // Calls `Start` directly and not `StartWith`, because the pads have to be seen hidden before a
    // level runs.
    Start([](OtherData& o) { o.controlScheme = ControlSchemes::Pads; });
    engine::GameObject* pads = scene().Find("FleetCanvas/FleetControls/Pads");
    ASSERT_NE(pads, nullptr);
    Frame();
    EXPECT_FALSE(pads->ActiveSelf());
    EnterLevel();
    Frame();
    EXPECT_TRUE(pads->ActiveSelf());
    // The scheme changes in the middle of the level, so the pads must give way to the joystick
    // without a new level starting.
    controls().SetControlScheme(static_cast<int>(ControlSchemes::Joystick));
    Frame();
    EXPECT_FALSE(pads->ActiveSelf());
    EXPECT_TRUE(scene().Find("FleetCanvas/FleetControls/Joystick")->ActiveSelf());
}

TEST_F(Controls, TheKeyboardsTurnDecaysAfterTheKeysAreReleased) {
    StartWith(ControlSchemes::Keyboard);
    ScriptedInput::PressKey(engine::KeyCode::RightArrow);
    Frames(90);
    EXPECT_LT(controls().Movement(), -0.95f);
    ScriptedInput::ReleaseKey(engine::KeyCode::RightArrow);
    // Taken before the next frame runs, so the first pass of the loop compares against the turn as
    // it was when the key was let go.
    float last = controls().Movement();
    for (int i = 0; i < 20; ++i) {
        Frame();
        const float m = controls().Movement();
        // Together the two checks ask for a strict decay towards zero from below: the turn may not
        // stop dead, stall at one value or overshoot to the other side.
        EXPECT_LT(m, 0.0f) << "frame " << i;
        EXPECT_GT(m, last) << "frame " << i;
        last = m;
    }
    Frames(120);
    EXPECT_NEAR(controls().Movement(), 0.0f, 0.01f);
}

TEST_F(Controls, TheKeyboardFiresWhileFireIsHeld) {
    StartWith(ControlSchemes::Keyboard);
    ScriptedInput::PressKey(engine::KeyCode::Space);
    Frame();
    EXPECT_TRUE(weapon().firing);
    ScriptedInput::ReleaseKey(engine::KeyCode::Space);
    Frame();
    EXPECT_FALSE(weapon().firing);
}

// The keyboard and the game pad turn and fire under every scheme, not only the keyboard's.
class KeysInEveryScheme : public Controls, public ::testing::WithParamInterface<ControlSchemes> {};

TEST_P(KeysInEveryScheme, TurnAndFire) {
    StartWith(GetParam());
    // Under pointing the pointer rests on the fleet's up axis, where it asks for no turn.
    ScriptedInput::MoveMouse(ScreenOf(ships().transform().Up() * 5.0f));
    Frame();
    // Makes sure that the scheme by itself asks for nothing, so whatever follows comes from the
    // keys or the stick.
    ASSERT_FLOAT_EQ(controls().direction, 0.0f);
    ASSERT_FALSE(weapon().firing);

    using engine::KeyCode;
    struct Turn {
        const char* what;
        // Called with true to press or push the input, and with false to let it go.
        std::function<void(bool)> hold;
        float sign;  // of the turn asked for
    };
    auto key = [](KeyCode k) {
        // The key is captured by value because the returned function outlives the parameter `k`.
        return [k](bool on) { on ? ScriptedInput::PressKey(k) : ScriptedInput::ReleaseKey(k); };
    };
    // The stick's axis and the turn have opposite signs: pushed left it reads -1 and asks for a
    // turn of 1.
    const Turn turns[] = {
        {"the right arrow", key(KeyCode::RightArrow), -1.0f},
        {"A", key(KeyCode::A), 1.0f},
        {"the stick to the left",
         [](bool on) { ScriptedInput::SetPadAxis(engine::PadAxis::LeftX, on ? -1.0f : 0.0f); },
         1.0f},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        t.hold(true);
        Frames(60);
        // Only the sign is compared, so an input may ask for less than a full turn.
        EXPECT_EQ(engine::Sign(controls().direction), t.sign);
        // Multiplying by the sign lets one check serve both ways: a movement of -0.9 with a sign
        // of -1 gives 0.9.
        EXPECT_GT(controls().Movement() * t.sign, 0.5f);
        t.hold(false);
        // A second for the turn to run down, so that the next input does not start against what
        // this one left.
        Frames(60);
        // Pointing asks for a turn again once the fleet has moved off the pointer.
        if (GetParam() != ControlSchemes::Point) {
            EXPECT_FLOAT_EQ(controls().direction, 0.0f) << "let go, nothing turns";
        }
    }
    for (const KeyCode k : {KeyCode::Space, KeyCode::UpArrow, KeyCode::W, KeyCode::PadA}) {
        SCOPED_TRACE(engine::KeyName(k));
        ScriptedInput::PressKey(k);
        Frame();
        EXPECT_TRUE(weapon().firing);
        ScriptedInput::ReleaseKey(k);
        Frame();
        EXPECT_FALSE(weapon().firing);
    }
}

std::string SchemeName(const ::testing::TestParamInfo<ControlSchemes>& info) {
    // Indexed by the scheme's numeric value, so the names must follow the order of the enum, and a
    // new scheme needs its name here before it is used as a parameter.
    constexpr const char* kNames[] = {"Keyboard", "Point", "Pads", "Joystick"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Schemes, KeysInEveryScheme,
                         ::testing::Values(ControlSchemes::Keyboard, ControlSchemes::Point,
                                           ControlSchemes::Pads, ControlSchemes::Joystick),
                         SchemeName);

// Under the pads neither input cancels the other: a held pad turns as it says, a pushed key
// takes the turn over, and once the key is let go the pad has it again; the fire of either
// keeps the weapon firing.
TEST_F(Controls, UnderThePadsAKeyTakesTheTurnOverAndGivesItBack) {
    // The pad asks for 1 and the key for -1. Adding them would give 0, so the check for exactly -1
    // shows that the key replaces the pad's turn.
    StartWith(ControlSchemes::Pads);
    const Vec2 leftPad = ScreenCentre("PadLeft");
    ScriptedInput::TouchBegin(1, leftPad);
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, 1.0f) << "the pad alone";
    ScriptedInput::PressKey(engine::KeyCode::RightArrow);
    Frames(30);
    EXPECT_FLOAT_EQ(controls().direction, -1.0f) << "the key over the pad";
    ScriptedInput::ReleaseKey(engine::KeyCode::RightArrow);
    Frames(30);
    EXPECT_FLOAT_EQ(controls().direction, 1.0f) << "the pad again";

    // Fire is pressed while the pad is still firing, so when the finger lifts the weapon must
    // carry on without a gap although the turn stops.
    ScriptedInput::PressKey(engine::KeyCode::Space);
    Frame();
    ScriptedInput::TouchEnd(1, leftPad);
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, 0.0f);
    EXPECT_TRUE(weapon().firing) << "the fire key still holds the fire";
    ScriptedInput::PressKey(engine::KeyCode::LeftArrow);
    Frames(30);
    EXPECT_FLOAT_EQ(controls().direction, 1.0f) << "the key alone";
    // The left arrow is still held at this point: a steering key turns the fleet without firing,
    // unlike a pad, which does both.
    ScriptedInput::ReleaseKey(engine::KeyCode::Space);
    Frame();
    EXPECT_FALSE(weapon().firing);
}

class JoystickClamp : public Controls, public ::testing::WithParamInterface<bool> {};

// Each axis is limited by itself to the radius, so the knob can reach the corner (r, r). A limit
// on the length would stop this pull, 1000 across and 800 up, at about (0.78r, 0.62r) instead.
TEST_P(JoystickClamp, TheKnobStopsAtTheSquaresCorner) {
    const bool touch = GetParam();
    StartWith(ControlSchemes::Joystick);
    auto* joystick = scene().FindObjectOfType<JoyStickMan>();
    ASSERT_NE(joystick, nullptr);
    const Vec2 centre = joystick->Centre();
    const Vec2 far = centre + Vec2{1000.0f, 800.0f};
    // The press gets a frame of its own at the centre, so the drag begins on the joystick before
    // the pointer leaves it.
    if (touch) {
        ScriptedInput::TouchBegin(3, centre);
        Frame();
        ScriptedInput::TouchMove(3, far);
    } else {
        ScriptedInput::MoveMouse(centre);
        ScriptedInput::PressMouse();
        Frame();
        ScriptedInput::MoveMouse(far);
    }
    Frame();
    EXPECT_TRUE(controls().dragging);
    const float r = joystick->radius;
    // Guards the checks below: with a radius of zero they would pass for a knob that never moved.
    EXPECT_GT(r, 10.0f);
    EXPECT_NEAR(controls().joystickPos.x, r, 1e-3f);
    EXPECT_NEAR(controls().joystickPos.y, r, 1e-3f);
    const Vec3 knob = joystick->stick->transform().Position();
    EXPECT_NEAR(knob.x, centre.x + r, 1e-3f);
    EXPECT_NEAR(knob.y, centre.y + r, 1e-3f);
    // Up and to the right of the planet: the fleet turns clockwise to bring ship 0 round
    // (the controls read the knob as the joystick left it in the frame before).
    Frame();
    EXPECT_FLOAT_EQ(controls().direction, -1.0f);

    // The pointer is let go far outside the joystick, and the drag has to end all the same.
    if (touch)
        ScriptedInput::TouchEnd(3, far);
    else
        ScriptedInput::ReleaseMouse();
    Frame();
    EXPECT_FALSE(controls().dragging);
    EXPECT_FLOAT_EQ(controls().direction, 0.0f);
    const Vec3 back = joystick->stick->transform().Position();
    EXPECT_NEAR(back.x, centre.x, 1e-3f);
    EXPECT_NEAR(back.y, centre.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Pointers, JoystickClamp, ::testing::Values(true, false),
                         [](const auto& info) {
                             // The parameter is true for a finger and false for the mouse.
                             return info.param ? std::string("Touch") : std::string("Mouse");
                         });

TEST_F(Controls, TheJoysticksFireButtonFiresWhileHeld) {
    StartWith(ControlSchemes::Joystick);
    ScriptedInput::TouchBegin(4, ScreenCentre("BtnFire"));
    Frame();
    EXPECT_TRUE(weapon().firing);
    ScriptedInput::TouchEnd(4, ScreenCentre("BtnFire"));
    Frame();
    EXPECT_FALSE(weapon().firing);
}

TEST_F(Controls, ThePlanetsDeathStopsThePadsFireAtOnce) {
    StartWith(ControlSchemes::Pads);
    ScriptedInput::TouchBegin(1, ScreenCentre("PadLeft"));
    Frame();
    ASSERT_TRUE(weapon().firing);
    // No frame runs before the next check, so the failure itself must stop the weapon rather than
    // the next reading of the input.
    LevelMan::instance->LevelFail();
    EXPECT_FALSE(weapon().firing);
    EXPECT_FALSE(LevelMan::Alive);
    // Still held: nothing fires while the planet is dead.
    Frames(10);
    EXPECT_FALSE(weapon().firing);
}

TEST_F(Controls, ChangingTheSchemeStopsTheTurnAndTheFire) {
    StartWith(ControlSchemes::Pads);
    ScriptedInput::TouchBegin(1, ScreenCentre("PadLeft"));
    Frame();
    // The finger stays on the pad. The turn and the fire have to stop within this call, which also
    // writes the new scheme to the record.
    controls().SetControlScheme(static_cast<int>(ControlSchemes::Keyboard));
    EXPECT_FLOAT_EQ(controls().direction, 0.0f);
    EXPECT_FALSE(weapon().firing);
    EXPECT_EQ(DataMan::Data().controlScheme, ControlSchemes::Keyboard);
}

// A level that ends while an on-screen control and the fire key are held: the control lets
// go as it hides, and the key held on does not set the weapon firing between levels.
class HeldAtTheLevelsEnd : public Controls, public ::testing::WithParamInterface<ControlSchemes> {};

TEST_P(HeldAtTheLevelsEnd, TheWeaponStopsThoughTheFireKeyIsHeld) {
    StartWith(GetParam());
    // Takes a control that fires under the scheme in use, as the joystick's scheme has its own
    // fire button in place of the pads.
    const Vec2 held = ScreenCentre(GetParam() == ControlSchemes::Pads ? "PadLeft" : "BtnFire");
    ScriptedInput::TouchBegin(1, held);
    ScriptedInput::PressKey(engine::KeyCode::Space);
    Frame();
    ASSERT_TRUE(weapon().firing);
    // Neither the finger nor the key is let go. Ten frames follow so that a weapon set off again
    // by held input would show.
    LevelMan::instance->LevelStop();
    Frames(10);
    EXPECT_FALSE(weapon().firing);
}

INSTANTIATE_TEST_SUITE_P(Schemes, HeldAtTheLevelsEnd,
                         ::testing::Values(ControlSchemes::Pads, ControlSchemes::Joystick),
                         SchemeName);

// The level is never entered. The angle is compared as well as the movement, so a turn applied to
// the fleet by any other route would also be caught.
TEST_F(Controls, NoInputIsReadBetweenLevels) {
    Start([](OtherData& o) { o.controlScheme = ControlSchemes::Keyboard; });
    ScriptedInput::PressKey(engine::KeyCode::LeftArrow);
    ScriptedInput::PressKey(engine::KeyCode::Space);
    const float before = ships().transform().LocalEulerAngles().z;
    Frames(30);
    EXPECT_FLOAT_EQ(controls().Movement(), 0.0f);
    EXPECT_FALSE(weapon().firing);
    EXPECT_FLOAT_EQ(ships().transform().LocalEulerAngles().z, before);
}

// --- The autopilot ---------------------------------------------------------------------------

struct AimCase {
    const char* name;
    Vec3 enemy;
    // Knocked out before the enemy appears, so the choice is made with the ship already down.
    bool shipOneDown;  // ship 1 knocked out first
    // Index of the ship expected to aim. With two ships facing up and down, an enemy at (1, -6) is
    // about 9.5 degrees off ship 1's line and 170.5 off ship 0's, while one at (6, 0) is 90
    // degrees from both.
    int aimingShip;
};

class AutopilotAim : public Controls, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AutopilotAim, TheShipNearestInAngleAims) {
    // One fleet upgrade makes a fleet of two ships, which the cases depend on.
    Start([](OtherData& o) { o.fleetUpgrades = 1; });
    ASSERT_EQ(ships().fleet.size(), 2u);
    if (GetParam().shipOneDown) ship(1).TakeHit();
    engine::GameObject& enemy = EnemyStandIn(GetParam().enemy);
    Frame();
    controls().autoFire = true;
    // The search is called directly, as no level runs here.
    controls().FindTarget();
    ASSERT_TRUE(controls().currentTarget);
    EXPECT_EQ(&controls().currentTarget->gameObject(), &enemy);
    EXPECT_EQ(controls().closestShip.Get(), &ship(GetParam().aimingShip).gameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Bearings, AutopilotAim,
    ::testing::Values(AimCase{"NearShipOne", Vec3{1.0f, -6.0f, 0.0f}, false, 1},
                      AimCase{"NearShipZero", Vec3{-1.0f, 6.0f, 0.0f}, false, 0},
                      AimCase{"TieKeepsTheFirstShip", Vec3{6.0f, 0.0f, 0.0f}, false, 0},
                      AimCase{"AKnockedOutShipDoesNotAim", Vec3{1.0f, -6.0f, 0.0f}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, TheAutopilotTurnsOntoItsTargetAndFiresOnlyWhenItsLineCrossesIt) {
    Start();
    EnterLevel();
    controls().autoFire = true;
    // About 50 degrees clockwise from ship 0's line, so the autopilot has to turn before it can
    // hit.
    EnemyStandIn(Vec3{6.0f, 5.0f, 0.0f}, Vec3{0.8f});
    Frame();
    Frame();
    ASSERT_TRUE(controls().currentTarget);
    // To the right of ship 0's line: a clockwise turn, nothing in the line of fire yet.
    EXPECT_FLOAT_EQ(controls().direction, -1.0f);
    EXPECT_FALSE(weapon().firing);
    int frames = 0;
    // Gives up after 600 frames, ten seconds of game time, so an autopilot that never lines up
    // fails the test instead of hanging it.
    while (!weapon().firing && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(weapon().firing) << "the autopilot never lined up";
    const Vec3 aim = ship(0).transform().Forward();
    const float bearing = engine::Angle(aim, Vec3{6.0f, 5.0f, 0.0f});
    // Seen from the centre, the box reaches about 4 degrees to either side of its middle, so 8
    // leaves some room while still ruling out a shot fired early in the turn.
    EXPECT_LT(bearing, 8.0f);
}

TEST_F(Controls, TheAutopilotLooksAgainWhenItsTargetDies) {
    Start();
    EnterLevel();
    controls().autoFire = true;
    // Straight ahead of ship 0, so the weapon fires without any turn first.
    engine::GameObject& first = EnemyStandIn(Vec3{0.0f, 6.0f, 0.0f});
    Frames(2);
    ASSERT_EQ(&controls().currentTarget->gameObject(), &first);
    EXPECT_TRUE(weapon().firing);
    // The object itself stays in the scene, so the autopilot has to notice the change of layer and
    // not a destroyed target.
    first.layer = kLayerDefault;  // what an enemy's remains turn into
    // Directly behind ship 0's line, so the new target cannot be hit yet and the weapon has to
    // fall silent while the fleet turns.
    engine::GameObject& second = EnemyStandIn(Vec3{0.0f, -6.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(weapon().firing);
    ASSERT_TRUE(controls().currentTarget);
    EXPECT_EQ(&controls().currentTarget->gameObject(), &second);
}

TEST_F(Controls, TheBoltAimsWithShipZeroEvenWhenItIsDown) {
    Start([](OtherData& o) { o.fleetUpgrades = 1; });
    ship(0).TakeHit();
    EnemyStandIn(Vec3{1.0f, -6.0f, 0.0f});
    Frame();
    // The enemy is nearest to ship 1's line and ship 0 is down, so both reasons speak for ship 1
    // and the bolt overrides them. No frame or search runs between the calls, so `SetBolt` has to
    // choose the ship again itself, both when switched on and when switched off.
    controls().SetBolt(true);
    EXPECT_EQ(controls().closestShip.Get(), &ship(0).gameObject());
    controls().SetBolt(false);
    EXPECT_EQ(controls().closestShip.Get(), &ship(1).gameObject());
}

}  // namespace
}  // namespace game::testing
