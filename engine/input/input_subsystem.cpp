/*
 * Turns SDL events into queued changes for Input and steps Input once a frame. The path runs from
 * OnEvent through TranslateSdlEvent, which maps SDL's codes and coordinates to the engine's own,
 * to Input::Queue; BeginFrame then calls Input::NewFrame. Plugging in or removing a game pad is
 * handled apart from that path, since it changes the list of open pads and queues nothing. The
 * translation itself keeps no state: it depends on the event and the screen mapping passed in.
 * Pads are opened only if the constructor managed to start SDL's game-controller system.
 */
#include "engine/input/input_subsystem.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"

namespace engine {
namespace {

// Letters, digits, F1 to F12 and keypad 1 to 9 run without gaps in SDL's numbering and in KeyCode,
// so an offset from the first of each run is enough: SDLK_c is SDLK_a + 2 and gives KeyCode::A +
// 2, which is C. Reordering one of these runs in KeyCode breaks the arithmetic without a compile
// error.
KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        // Keypad 0 can't join the run above: SDL numbers it after keypad 9, while KeyCode puts it
        // before Keypad1.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_AC_BACK:
            return KeyCode::AndroidBack;
        // Keys without a counterpart become None, which TranslateSdlEvent takes as the sign to
        // drop the event.
        default:
            return KeyCode::None;
    }
}

// Pad buttons become ordinary key codes, so they travel as KeyDown and KeyUp events just like the
// keyboard's. Unmapped buttons give None and are dropped by the caller.
KeyCode FromPadButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::PadA;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::PadB;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::PadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::PadY;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::PadBack;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::PadStart;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return KeyCode::PadGuide;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return KeyCode::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return KeyCode::PadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::PadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::PadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::PadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::PadDpadRight;
        default:
            return KeyCode::None;
    }
}

// PadAxis has no None value, so an axis that isn't mapped is reported as an empty optional
// instead.
std::optional<PadAxis> FromPadAxis(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::TriggerRight;
        default:
            return std::nullopt;
    }
}

// Scales window points to pixels and flips y, because SDL counts down from the top and the engine
// counts up from the bottom. With a 1280x720 window drawn at 2560x1440 both scales are 2, so the
// point (100, 50) becomes (200, 1440 - 100) = (200, 1340).
Vec2 MousePixels(int x, int y, const ScreenMapping& m) {
    // A window width of zero or less falls back to a scale of 1, which avoids a division by zero;
    // the height below gets the same treatment.
    const float sx = m.windowWidth > 0
                         ? static_cast<float>(m.pixelWidth) / static_cast<float>(m.windowWidth)
                         : 1.0f;
    const float sy = m.windowHeight > 0
                         ? static_cast<float>(m.pixelHeight) / static_cast<float>(m.windowHeight)
                         : 1.0f;
    return Vec2{static_cast<float>(x) * sx,
                static_cast<float>(m.pixelHeight) - static_cast<float>(y) * sy};
}

// SDL numbers the middle button before the right one, while the engine puts right before middle,
// so the values are mapped one by one. Other buttons, such as the side buttons, give -1 and the
// caller drops them.
int MouseButtonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return kMouseLeft;
        case SDL_BUTTON_RIGHT:
            return kMouseRight;
        case SDL_BUTTON_MIDDLE:
            return kMouseMiddle;
        default:
            return -1;
    }
}

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& ev, const ScreenMapping& m) {
    InputEvent e;
    using Kind = InputEvent::Kind;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL sends further key-down events while a key is held. Dropping them leaves one
            // KeyDown for each real press.
            if (ev.key.repeat) return std::nullopt;
            e.kind = ev.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            e.key = FromSdlKey(ev.key.keysym.sym);
            if (e.key == KeyCode::None) return std::nullopt;
            return e;
        case SDL_MOUSEMOTION:
            e.kind = Kind::MouseMove;
            e.position = MousePixels(ev.motion.x, ev.motion.y, m);
            return e;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
            e.button = MouseButtonIndex(ev.button.button);
            // This has to come before the event is returned, so that -1 never reaches Input as a
            // button number.
            if (e.button < 0) return std::nullopt;
            e.position = MousePixels(ev.button.x, ev.button.y, m);
            return e;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The three finger events differ only in kind; the position is worked out the same way
            // for each. On 1280x720 pixels a finger at (0.25, 0.25) lands at (320, 540), since y
            // is flipped by 1 - 0.25 = 0.75. The window size in points plays no part here.
            e.kind = ev.type == SDL_FINGERDOWN ? Kind::TouchDown
                     : ev.type == SDL_FINGERUP ? Kind::TouchUp
                                               : Kind::TouchMove;
            e.fingerId = static_cast<int>(ev.tfinger.fingerId);
            // Finger positions are fractions of the window, top-left origin.
            e.position = Vec2{ev.tfinger.x * static_cast<float>(m.pixelWidth),
                              (1.0f - ev.tfinger.y) * static_cast<float>(m.pixelHeight)};
            return e;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.kind = ev.type == SDL_CONTROLLERBUTTONDOWN ? Kind::KeyDown : Kind::KeyUp;
            e.key = FromPadButton(ev.cbutton.button);
            if (e.key == KeyCode::None) return std::nullopt;
            return e;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = FromPadAxis(ev.caxis.axis);
            if (!axis) return std::nullopt;
            e.kind = Kind::PadAxisMove;
            e.axis = *axis;
            // SDL's axis values run from -32768 to 32767. Dividing by 32767 makes full positive
            // exactly 1, but the lowest value comes out just below -1, hence the clamp. A stick
            // pushed fully down reads 32767, becomes 1 and is then negated to -1; triggers keep
            // their sign.
            e.value = Clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f);
            // SDL's sticks point down for positive y; ours point up.
            if (*axis == PadAxis::LeftY || *axis == PadAxis::RightY) e.value = -e.value;
            return e;
        }
        case SDL_WINDOWEVENT:
            // Window events cover many changes, such as moves and resizes. Only the loss of focus
            // matters to input, and it carries no further data.
            if (ev.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
            e.kind = Kind::FocusLost;
            return e;
        default:
            return std::nullopt;
    }
}

// The reset comes first, so the touch device count is set on a fresh Input. Without an app, or
// with a headless one, the count is 0 and SDL's game-controller system is left alone.
InputSubsystem::InputSubsystem() {
    Input::Reset();
    App* app = App::Current();
    const bool onScreen = app && !app->Headless();
    // SDL counts touch screens once its video system runs, which the window has started.
    Input::SetTouchDevices(onScreen ? SDL_GetNumTouchDevices() : 0);
    if (!onScreen) return;
    // A failure here is not fatal: it is logged, padsStarted_ stays false, and keyboard, mouse and
    // touch events are still translated.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("game pads are not available: ", SDL_GetError());
        return;
    }
    padsStarted_ = true;
}

InputSubsystem::~InputSubsystem() {
    // Pads are closed before the system that owns them shuts down. SDL counts starts and stops of
    // a subsystem, so the quit runs only if the constructor's start succeeded.
    for (auto* pad : pads_) SDL_GameControllerClose(pad);
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Without a window or its SDL handle the result is the struct's default, 1280x720 for both sizes,
// which makes the scale 1. SDL reports the window size in points, and the window supplies the
// pixel size, which can be larger on high-density displays.
ScreenMapping InputSubsystem::CurrentMapping() const {
    ScreenMapping m;
    App* app = App::Current();
    if (!app || !app->window() || !app->window()->Handle()) return m;
    SDL_GetWindowSize(app->window()->Handle(), &m.windowWidth, &m.windowHeight);
    m.pixelWidth = app->window()->PixelWidth();
    m.pixelHeight = app->window()->PixelHeight();
    return m;
}

void InputSubsystem::OnEvent(const SDL_Event& event) {
    // SDL also sends this event for pads that were plugged in before the start, so they need no
    // separate scan. A pad has to be open before SDL reports its buttons and axes. If opening
    // fails, the pad is skipped.
    if (event.type == SDL_CONTROLLERDEVICEADDED && padsStarted_) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            pads_.push_back(pad);
            Log::Info("game pad connected: ",
                      SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed");
        }
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // On removal `which` is the pad's instance id, whereas on arrival it is a device index.
        // The two are not interchangeable, so the open pads are searched by the id of their
        // joystick.
        const auto it = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == event.cdevice.which;
        });
        if (it != pads_.end()) {
            // Close the pad while the iterator is still valid; the erase then removes the dangling
            // pointer, so the destructor can't close it a second time.
            SDL_GameControllerClose(*it);
            pads_.erase(it);
            Log::Info("game pad disconnected");
        }
        return;
    }
    // The mapping is read anew for each event, so positions follow a resized window.
    if (const auto e = TranslateSdlEvent(event, CurrentMapping())) Input::Queue(*e);
}

// Uses the unscaled frame time, so input timing doesn't depend on the game's time scale. The scene
// isn't needed.
void InputSubsystem::BeginFrame(Scene&) {
    Input::NewFrame(Time::unscaledDeltaTime);
}

}  // namespace engine
