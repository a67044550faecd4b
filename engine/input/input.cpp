/*
 * Holds the input state in a single object reached through S() and advances it once per frame.
 * Queue only stores events; NewFrame clears the last frame's edges, ages the touches, applies the
 * events in arrival order and finally moves the smoothed axes. That order matters, since the axes
 * read the keys the events have just changed. The getters work from the state this leaves behind,
 * and named lookups search an axis table that is filled with the standard set whenever it is found
 * empty.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/static_reset.hpp"

namespace engine {
namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
constexpr std::size_t kAxisCount = static_cast<std::size_t>(PadAxis::Count);

struct AxisState {
    AxisSettings settings;
    float value = 0.0f;
};

// held lasts until a release, while down and up mark changes and are cleared by the next NewFrame.
// After a quick tap both edges are set and held is false.
struct State {
    std::bitset<kKeyCount> held, down, up;
    std::array<bool, kMouseButtonCount> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mouse{0.0f};
    bool mouseSeen = false;
    std::vector<Touch> touches;
    std::vector<int> endPending;  // touches that began and ended between two frames
    std::array<float, kAxisCount> pad{};
    std::vector<AxisState> axes;
    std::vector<InputEvent> queue;
    // Names already warned about. Reset leaves them, so a missing name is logged once per process
    // and not once per scene.
    std::set<std::string, std::less<>> warned;
};

// Built on first use, so it is ready even when called during static initialisation.
State& S() {
    static State state;
    return state;
}

int gTouchDevices = 0;

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}
// Must hold before Index is used on a bitset, whose operator[] does no bounds check.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}
bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtonCount;
}

std::vector<AxisState> StandardAxes() {
    using K = KeyCode;
    std::vector<AxisState> axes;
    AxisSettings horizontal;
    horizontal.name = "Horizontal";
    horizontal.negative = {K::LeftArrow, K::A};
    horizontal.positive = {K::RightArrow, K::D};
    // Three per second takes the axis from 0 to 1 in a third of a second.
    horizontal.sensitivity = 3.0f;
    horizontal.gravity = 3.0f;
    horizontal.snap = true;
    horizontal.usesPadAxis = true;
    horizontal.padAxis = PadAxis::LeftX;
    axes.push_back({horizontal});
    auto button = [&](std::string name, std::vector<KeyCode> keys) {
        AxisSettings b;
        b.name = std::move(name);
        b.positive = std::move(keys);
        axes.push_back({b});
    };
    // PadA is bound to Submit as well, so one press sets off both buttons.
    button("Fire1", {K::UpArrow, K::W, K::Space, K::PadA});
    button("Submit", {K::Return, K::KeypadEnter, K::PadA});
    button("Cancel", {K::Escape, K::AndroidBack, K::PadB});
    button("Power1", {K::Alpha1, K::Keypad1, K::PadLeftShoulder});
    button("Power2", {K::Alpha2, K::Keypad2, K::PadRightShoulder});
    button("Power3", {K::Alpha3, K::Keypad3, K::PadX});
    button("Power4", {K::Alpha4, K::Keypad4, K::PadY});
    return axes;
}

// The variable exists for its initialiser, which registers the reset before the program's main
// work begins.
const bool gInputReset = StaticReset::Add([] { Input::Reset(); });

// The pointer leads into the axis vector, so it must not be kept across SetAxis or Reset, which
// can move or replace the elements.
AxisState* Find(std::string_view name) {
    State& s = S();
    if (s.axes.empty()) s.axes = StandardAxes();
    for (auto& a : s.axes)
        if (a.settings.name == name) return &a;
    // insert reports true only for a new name, which keeps a lookup repeated every frame from
    // flooding the log.
    if (s.warned.insert(std::string(name)).second)
        Log::Warning("input axis or button '", name, "' is not set up; it reads as released");
    return nullptr;
}

bool AnyOf(const std::vector<KeyCode>& keys, const std::bitset<kKeyCount>& bits) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](KeyCode k) { return ValidKey(k) && bits[Index(k)]; });
}

// Opposite keys held together cancel to 0, and two keys for the same direction still count as 1.
float KeyTarget(const AxisSettings& a) {
    const State& s = S();
    return (AnyOf(a.positive, s.held) ? 1.0f : 0.0f) - (AnyOf(a.negative, s.held) ? 1.0f : 0.0f);
}

float PadValue(const AxisSettings& a) {
    return a.usesPadAxis ? Input::GetPadAxis(a.padAxis) : 0.0f;
}

void Press(KeyCode key) {
    State& s = S();
    // A key already held is ignored, so keyboard auto-repeat makes no further down edges.
    if (!ValidKey(key) || s.held[Index(key)]) return;
    s.held[Index(key)] = true;
    s.down[Index(key)] = true;
}

void Release(KeyCode key) {
    State& s = S();
    // A release without a recorded press gives no up edge, for example a late KeyUp after the
    // focus loss has already released the key.
    if (!ValidKey(key) || !s.held[Index(key)]) return;
    s.held[Index(key)] = false;
    s.up[Index(key)] = true;
}

Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Apply(const InputEvent& e) {
    State& s = S();
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::KeyDown:
            Press(e.key);
            break;
        case Kind::KeyUp:
            Release(e.key);
            break;
        case Kind::MouseMove:
            s.mouse = e.position;
            s.mouseSeen = true;
            break;
        case Kind::MouseDown:
            s.mouse = e.position;
            s.mouseSeen = true;
            if (ValidButton(e.button) && !s.mouseHeld[e.button]) {
                s.mouseHeld[e.button] = true;
                s.mouseDown[e.button] = true;
            }
            break;
        case Kind::MouseUp:
            s.mouse = e.position;
            s.mouseSeen = true;
            if (ValidButton(e.button) && s.mouseHeld[e.button]) {
                s.mouseHeld[e.button] = false;
                s.mouseUp[e.button] = true;
            }
            break;
        case Kind::TouchDown:
            // A finger has one entry at a time: a second down restarts it instead of adding
            // another, so FindTouch stays unambiguous.
            if (Touch* t = FindTouch(e.fingerId)) {
                t->position = e.position;
                t->phase = TouchPhase::Began;
            } else {
                s.touches.push_back(Touch{e.fingerId, e.position, Vec2{0.0f}, TouchPhase::Began});
            }
            break;
        case Kind::TouchMove:
            if (Touch* t = FindTouch(e.fingerId)) {
                // Summed, because several moves can arrive in one frame: x going 10, 13, 18 gives
                // 3 + 5 = 8.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A touch that began this frame stays Began even if it moves, so readers do not
                // miss its start.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            break;
        case Kind::TouchUp:
            if (Touch* t = FindTouch(e.fingerId)) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // Let a tap that began this frame be seen beginning before it ends.
                if (t->phase == TouchPhase::Began)
                    s.endPending.push_back(t->fingerId);
                else
                    t->phase = TouchPhase::Ended;
            }
            break;
        case Kind::PadAxisMove:
            // A negative axis turns into a huge unsigned number, so one comparison rejects both
            // ends.
            if (static_cast<std::size_t>(e.axis) < kAxisCount)
                s.pad[static_cast<std::size_t>(e.axis)] = Clamp(e.value, -1.0f, 1.0f);
            break;
        case Kind::FocusLost:
            // Key releases may go to another window from now on. Going through Release sets the up
            // edges, so game code sees the keys let go instead of stuck.
            for (std::size_t k = 0; k < kKeyCount; ++k)
                if (s.held[k]) Release(static_cast<KeyCode>(k));
            for (int b = 0; b < kMouseButtonCount; ++b)
                if (s.mouseHeld[b]) {
                    s.mouseHeld[b] = false;
                    s.mouseUp[b] = true;
                }
            s.pad.fill(0.0f);
            // The fingers' own ends may never come once the window is gone: cancel them.
            for (auto& t : s.touches) t.phase = TouchPhase::Canceled;
            break;
    }
}

// Runs before the new events, so an end applied in one frame survives until the next. A tap that
// falls between two frames reads Began, then Ended, and is gone in the third.
void AgeTouches() {
    State& s = S();
    // Old ends go first; done after the loop, this would erase the touches just marked Ended
    // before anyone saw them.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.deltaPosition = Vec2{0.0f};
        const bool ending =
            std::find(s.endPending.begin(), s.endPending.end(), t.fingerId) != s.endPending.end();
        t.phase = ending ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    s.endPending.clear();
}

}  // namespace

float Input::GetAxis(std::string_view name) {
    const AxisState* a = Find(name);
    if (!a) return 0.0f;
    const float pad = PadValue(a->settings);
    // The stick is not smoothed, and on a tie the keys' value is used.
    return std::abs(pad) > std::abs(a->value) ? pad : a->value;
}

float Input::GetAxisRaw(std::string_view name) {
    const AxisState* a = Find(name);
    if (!a) return 0.0f;
    const float keys = KeyTarget(a->settings);
    const float pad = PadValue(a->settings);
    return std::abs(pad) > std::abs(keys) ? pad : keys;
}

bool Input::GetButton(std::string_view name) {
    const AxisState* a = Find(name);
    // Buttons look at the positive keys alone; negative keys and a pad axis have no effect here.
    return a && AnyOf(a->settings.positive, S().held);
}

bool Input::GetButtonDown(std::string_view name) {
    const AxisState* a = Find(name);
    return a && AnyOf(a->settings.positive, S().down);
}

bool Input::GetButtonUp(std::string_view name) {
    const AxisState* a = Find(name);
    return a && AnyOf(a->settings.positive, S().up);
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && S().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && S().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && S().up[Index(key)];
}
// Includes mouse buttons and the pad buttons that have key codes, but not touches.
bool Input::AnyKeyDown() {
    const State& s = S();
    return s.down.any() ||
           std::find(s.mouseDown.begin(), s.mouseDown.end(), true) != s.mouseDown.end();
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().mouseUp[button];
}
Vec2 Input::MousePosition() {
    return S().mouse;
}
bool Input::MousePresent() {
    return S().mouseSeen;
}

// This is the live list, which the next NewFrame changes; copy what has to last longer.
const std::vector<Touch>& Input::Touches() {
    return S().touches;
}
int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("touch ", index, " asked for with ", touches.size(), " touches on the screen");
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

float Input::GetPadAxis(PadAxis axis) {
    const auto i = static_cast<std::size_t>(axis);
    if (i >= kAxisCount) return 0.0f;
    const float v = S().pad[i];
    constexpr float kDeadZone = 0.2f;
    // With the rescaling below, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and a full push still
    // gives 1.
    if (std::abs(v) < kDeadZone) return 0.0f;
    // Rescale past the dead zone so a small push starts from zero instead of jumping.
    return Sign(v) * (std::abs(v) - kDeadZone) / (1.0f - kDeadZone);
}

int Input::TouchDevices() {
    return gTouchDevices;
}
void Input::SetTouchDevices(int count) {
    gTouchDevices = std::max(count, 0);
}

void Input::SetAxis(AxisSettings settings) {
    State& s = S();
    // The standard set has to go in first: once the table holds a custom axis it is no longer
    // empty, and the lazy fill would not run.
    if (s.axes.empty()) s.axes = StandardAxes();
    for (auto& a : s.axes)
        if (a.settings.name == settings.name) {
            a.settings = std::move(settings);
            // The smoothed value belonged to the old settings, so the new axis starts from rest.
            a.value = 0.0f;
            return;
        }
    s.axes.push_back({std::move(settings)});
}

// Unlike Find, this gives null without a warning, so it suits asking whether an axis exists. The
// pointer has the same short life as Find's.
const AxisSettings* Input::FindAxis(std::string_view name) {
    State& s = S();
    if (s.axes.empty()) s.axes = StandardAxes();
    for (const auto& a : s.axes)
        if (a.settings.name == name) return &a.settings;
    return nullptr;
}

void Input::Queue(const InputEvent& event) {
    S().queue.push_back(event);
}

Vec2 Input::QueuedMousePosition() {
    const State& s = S();
    using Kind = InputEvent::Kind;
    // Searched from the newest event back, since the last position queued is the one that will
    // stand.
    for (auto it = s.queue.rbegin(); it != s.queue.rend(); ++it)
        if (it->kind == Kind::MouseMove || it->kind == Kind::MouseDown || it->kind == Kind::MouseUp)
            return it->position;
    return s.mouse;
}

void Input::NewFrame(float deltaTime) {
    State& s = S();
    if (s.axes.empty()) s.axes = StandardAxes();
    s.down.reset();
    s.up.reset();
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    AgeTouches();
    std::vector<InputEvent> events;
    // The swap empties the queue and leaves the loop a list of its own, which a call to Queue
    // cannot grow while it is being read.
    events.swap(s.queue);
    for (const auto& e : events) Apply(e);

    // A negative time would drive the axes away from their targets.
    const float dt = std::max(deltaTime, 0.0f);
    for (auto& a : s.axes) {
        const float target = KeyTarget(a.settings);
        // With Horizontal at 0.6 and left now held, the value drops to 0 at once instead of
        // spending 0.2 seconds on the way back.
        if (a.settings.snap && target != 0.0f && a.value != 0.0f && Sign(target) != Sign(a.value))
            a.value = 0.0f;
        // The default rate of 1000 covers the whole way from 0 to 1 in a frame of a millisecond or
        // more, which is what makes buttons instant.
        const float rate = target != 0.0f ? a.settings.sensitivity : a.settings.gravity;
        a.value = MoveTowards(a.value, target, rate * dt);
    }
}

// Keys physically held now read as released until another KeyDown arrives, and their pending
// events are dropped without any up edge.
void Input::Reset() {
    State& s = S();
    s.held.reset();
    s.down.reset();
    s.up.reset();
    s.mouseHeld.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.mouse = Vec2{0.0f};
    s.mouseSeen = false;
    s.touches.clear();
    s.endPending.clear();
    s.pad.fill(0.0f);
    // Axes added or changed through SetAxis are lost here and have to be set again afterwards.
    s.axes = StandardAxes();
    s.queue.clear();
}

}  // namespace engine
