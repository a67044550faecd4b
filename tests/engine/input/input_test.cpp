// The named axes and buttons, keys, mouse, touches and game pads as game code reads them,
// fed by the scripted source and by SDL events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_subsystem.hpp"
#include "engine/input/scripted_input.hpp"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vec2;

// Input and the scripted source are static, so keys held or touches left by one test would leak
// into the next. The constructor clears them before the test body runs.
class InputTest : public testing::Test {
protected:
    InputTest() {
        engine::StaticReset::RunAll();
        Input::Reset();
    }
    // Scripted changes are read by game code only after a new frame, so the tests script first,
    // call this, and then check. dt sets how far the smoothed axes move.
    void Frame(float dt = 0.05f) { Input::NewFrame(dt); }
};

TEST_F(InputTest, HorizontalRampsAtThreePerSecondAndFallsBackWhenReleased) {
    // Frames of 0.05 s: 0.15 per frame towards the held side.
    ScriptedInput::PressKey(KeyCode::RightArrow);
    // The seventh step would reach 1.05 and is held at 1.
    const float rising[] = {0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 1.0f, 1.0f};
    for (float expected : rising) {
        Frame();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-5f);
    }
    // The raw value skips the ramp and gives only the side that is held: -1, 0 or 1.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    ScriptedInput::ReleaseKey(KeyCode::RightArrow);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.85f, 1e-5f) << "released: it decays, it does not stop at once";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // Six more frames could take off 0.9, but only 0.85 is left. The axis must stop at 0 and not
    // swing to the other side.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, HorizontalSnapsToZeroOnAReversal) {
    ScriptedInput::PressKey(KeyCode::D);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
    ScriptedInput::ReleaseKey(KeyCode::D);
    ScriptedInput::PressKey(KeyCode::A);
    // Release and press fall in the same frame. Without the snap the axis would only have come
    // down to 0.6 - 0.15 = 0.45.
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f) << "from 0, not from 0.6";
    // Both sides held cancel out.
    ScriptedInput::PressKey(KeyCode::RightArrow);
    // A is still held from before, so a letter key and an arrow key meet here on opposite sides of
    // one axis.
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, EveryNamedButtonAnswersToItsKeysAndPadButtons) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
    };
    // PadA belongs to both Fire1 and Submit, so one key may press two buttons. A row checks only
    // its own name.
    const Case cases[] = {
        {"Fire1", {KeyCode::UpArrow, KeyCode::W, KeyCode::Space, KeyCode::PadA}},
        {"Cancel", {KeyCode::Escape, KeyCode::AndroidBack, KeyCode::PadB}},
        {"Submit", {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::PadA}},
        {"Power1", {KeyCode::Alpha1, KeyCode::PadLeftShoulder}},
        {"Power2", {KeyCode::Alpha2, KeyCode::PadRightShoulder}},
        {"Power3", {KeyCode::Alpha3, KeyCode::PadX}},
        {"Power4", {KeyCode::Alpha4, KeyCode::PadY}},
    };
    // A key goes through three frames: pressed, held and released. It must be let go before the
    // next key of the same button is tried, or the button would already be down and report no new
    // press.
    for (const Case& c : cases) {
        for (KeyCode key : c.keys) {
            SCOPED_TRACE(testing::Message() << c.name << " by " << engine::KeyName(key));
            ScriptedInput::PressKey(key);
            Frame();
            EXPECT_TRUE(Input::GetButtonDown(c.name));
            EXPECT_TRUE(Input::GetButton(c.name));
            EXPECT_TRUE(Input::GetKeyDown(key));
            Frame();
            EXPECT_FALSE(Input::GetButtonDown(c.name)) << "a press is down for one frame";
            EXPECT_TRUE(Input::GetButton(c.name));
            ScriptedInput::ReleaseKey(key);
            Frame();
            EXPECT_TRUE(Input::GetButtonUp(c.name));
            EXPECT_FALSE(Input::GetButton(c.name));
        }
    }
    // Fire1 read as an axis is 0 or 1.
    ScriptedInput::PressKey(KeyCode::Space);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Fire1"), 1.0f);
    // Keys of other buttons do not press it.
    ScriptedInput::ReleaseKey(KeyCode::Space);
    ScriptedInput::PressKey(KeyCode::Alpha1);
    Frame();
    // Space goes up and Alpha1 goes down in the same frame, so Fire1 would stay held if Alpha1
    // counted towards it.
    EXPECT_FALSE(Input::GetButton("Fire1"));
}

// Both changes arrive before the one frame, so down and up are true together, while GetButton
// gives the state at the end, which is released. Code that looks only at GetButton misses such a
// tap.
TEST_F(InputTest, ATapBetweenTwoFramesReadsAsDownAndUp) {
    ScriptedInput::TapKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    EXPECT_FALSE(Input::GetButton("Cancel"));
}

TEST_F(InputTest, AnUnknownNameReadsAsReleased) {
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, TheLeftStickDrivesHorizontalPastItsDeadZone) {
    struct Case {
        float stick, axis;
    };
    // The expected values fit a dead zone of 0.2 with the rest stretched back to full range: (0.6
    // - 0.2) / (1 - 0.2) = 0.5. The stick also skips the ramp used for keys, going from 0.5 to -1
    // in a single frame.
    for (const Case c : {Case{0.1f, 0.0f}, Case{0.6f, 0.5f}, Case{-1.0f, -1.0f}, Case{0.0f, 0.0f}}) {
        ScriptedInput::SetPadAxis(engine::PadAxis::LeftX, c.stick);
        Frame();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.axis, 1e-5f) << "stick " << c.stick;
    }
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    ScriptedInput::MoveMouse(Vec2{100.0f, 200.0f});
    ScriptedInput::PressMouse(engine::kMouseRight);
    Frame();
    EXPECT_EQ(Input::MousePosition(), (Vec2{100.0f, 200.0f}));
    EXPECT_TRUE(Input::GetMouseButtonDown(engine::kMouseRight));
    EXPECT_TRUE(Input::GetMouseButton(engine::kMouseRight));
    EXPECT_FALSE(Input::GetMouseButton(engine::kMouseLeft));
    // A mouse button counts as a key here.
    EXPECT_TRUE(Input::AnyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(engine::kMouseRight));
    ScriptedInput::ReleaseMouse(engine::kMouseRight);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(engine::kMouseRight));
    // A button number outside the known ones reads as released.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

// Touches are read by their place in the list, which changes as fingers lift. Only fingerId
// follows one finger from frame to frame.
TEST_F(InputTest, TouchesCarryFingerIdPhaseAndPosition) {
    ScriptedInput::TouchBegin(3, Vec2{10.0f, 20.0f});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    // No event came for the finger in this frame, so it is still listed, but as resting.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    ScriptedInput::TouchMove(3, Vec2{15.0f, 26.0f});
    ScriptedInput::TouchBegin(8, Vec2{300.0f, 40.0f});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{15.0f, 26.0f}));
    // The move since the last frame: 15 - 10 and 26 - 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5.0f, 6.0f}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 8);
    ScriptedInput::TouchEnd(3, Vec2{15.0f, 26.0f});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "an ended touch is listed for its frame";
    Frame();
    // The ended touch has been dropped, so finger 8 moves from place 1 to place 0.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
    // A quick tap is seen beginning, then ending.
    ScriptedInput::TouchBegin(9, Vec2{1.0f, 1.0f});
    // Both events come before one frame, yet the end is held back until the next, since a touch
    // has just one phase per frame. A key tap differs: its down and up show together.
    ScriptedInput::TouchEnd(9, Vec2{1.0f, 1.0f});
    Frame();
    // Place 1, because finger 8 is still down at place 0.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // Out of range: a default touch, not a crash.
    EXPECT_EQ(Input::GetTouch(12).fingerId, 0);
}

TEST_F(InputTest, LosingFocusReleasesEverythingHeld) {
    ScriptedInput::PressKey(KeyCode::Space);
    ScriptedInput::PressMouse();
    ScriptedInput::SetPadAxis(engine::PadAxis::LeftX, 1.0f);
    ScriptedInput::TouchBegin(2, Vec2{50.0f, 60.0f});
    // Makes the key, button, stick and touch count as held before focus goes.
    Frame();
    ScriptedInput::LoseFocus();
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    // The release is reported as a normal one, so code waiting for GetButtonUp is not left
    // hanging.
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::GetMouseButton(engine::kMouseLeft));
    EXPECT_FLOAT_EQ(Input::GetPadAxis(engine::PadAxis::LeftX), 0.0f);
    // A finger held while the window went away is cancelled for one frame, then gone,
    // even though its own end never arrives.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// SDL's events become input changes in screen pixels with y up.
class SdlTranslation : public testing::Test {
protected:
    // Mouse positions arrive in window units of 640 by 360 and must come out in pixels of 1280 by
    // 720.
    engine::ScreenMapping mapping{640, 360, 1280, 720};  // a window at twice the pixel density
};

// Takes one event of each kind through TranslateSdlEvent. The result is empty for events that
// change nothing, so it is asserted before it is read.
TEST_F(SdlTranslation, KeysMouseFingersAndPads) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;
    auto in = engine::TranslateSdlEvent(e, mapping);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->key, KeyCode::A);
    // The same event as above but for the repeat flag, so the flag alone makes the result empty.
    e.key.repeat = 1;
    EXPECT_FALSE(engine::TranslateSdlEvent(e, mapping)) << "key repeats are not new presses";

    // SDL_Event is a union, so the event is cleared before it changes type; otherwise bytes of the
    // last one would be read as fields of the new one.
    e = SDL_Event{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_AC_BACK;
    in = engine::TranslateSdlEvent(e, mapping);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->key, KeyCode::AndroidBack);

    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 50;
    in = engine::TranslateSdlEvent(e, mapping);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->button, engine::kMouseLeft);
    // x is 100 * 2 = 200. y is doubled and then flipped: 720 - 50 * 2 = 620.
    EXPECT_EQ(in->position, (Vec2{200.0f, 620.0f}));

    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 12;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    in = engine::TranslateSdlEvent(e, mapping);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->kind, engine::InputEvent::Kind::TouchDown);
    EXPECT_EQ(in->fingerId, 12);
    // SDL gives finger positions as fractions of the window, so they are scaled by the pixel size
    // directly: 0.25 * 1280 = 320 and 720 - 0.25 * 720 = 540.
    EXPECT_EQ(in->position, (Vec2{320.0f, 540.0f}));

    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = 32767;  // pushed down
    in = engine::TranslateSdlEvent(e, mapping);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->axis, engine::PadAxis::LeftY);
    // SDL counts down as positive on a stick's y axis. The sign is flipped to agree with y up, and
    // full travel of 32767 becomes exactly 1 in size.
    EXPECT_FLOAT_EQ(in->value, -1.0f);

    e = SDL_Event{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    in = engine::TranslateSdlEvent(e, mapping);
    ASSERT_TRUE(in);
    // Pad buttons arrive as key codes in the same field as keyboard keys, which lets a named
    // button list both together.
    EXPECT_EQ(in->key, KeyCode::PadB);
}

}  // namespace
