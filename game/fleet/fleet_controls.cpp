/*
 * Builds the touch controls as a tree under the given parent and connects them to the fleet's
 * controls. Two groups, the pads and the joystick with its fire button, start hidden and are
 * switched as wholes, while the autopilot button and the two message texts hang directly on the
 * root and so stay out of that switching. Press and release travel as separate events into
 * ControlMan, which keeps the held state between them. The joystick component instead gets a
 * reference to ControlMan. The caller receives references to the finished parts for further
 * wiring.
 */
#include "game/fleet/fleet_controls.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/fleet/button_extended.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/joy_stick_man.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

using engine::Color;
using engine::UiFactory;
using engine::Vec2;

constexpr char32_t kTurnLeft = U'\u21BA';   // anticlockwise arrow
constexpr char32_t kTurnRight = U'\u21BB';  // clockwise arrow
constexpr char32_t kTarget = U'\u25CE';     // bullseye
constexpr char32_t kPlane = U'\u2708';

// Replaces the colour's own alpha rather than scaling it, so the result is exactly `a` whatever
// the theme holds.
Color WithAlpha(Color c, float a) {
    return Color{c.r, c.g, c.b, a};
}

// A big, see-through, rounded touch area with a glyph: held, it reports press and release.
ButtonExtended& TouchPad(engine::GameObject& parent, const char* name, char32_t glyph, Vec2 anchor,
                         Vec2 position, Vec2 size) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate = UiFactory::CreateImage(
        parent, name, engine::ImageShape::RoundedRectangle, WithAlpha(theme.panel, 0.42f));
    plate.cornerRadius = 36.0f;
    plate.shadowSize = 10.0f;
    // The anchor is passed twice and the offsets are mirrored by the caller (24 for the left pad,
    // −24 for the right), which keeps both pads equally far from their sides.
    UiFactory::Place(plate.gameObject(), anchor, anchor, position, size);
    engine::Image& edge =
        UiFactory::CreateImage(plate.gameObject(), "Edge", engine::ImageShape::RoundedRectangle,
                               WithAlpha(theme.accent, 0.45f));
    edge.cornerRadius = 36.0f;
    edge.outlineWidth = 2.5f;
    // The edge and the icon cover the plate but take no pointer hits, so a touch anywhere on the
    // pad belongs to the plate, which carries the button.
    edge.raycastTarget = false;
    UiFactory::Stretch(edge.gameObject());
    engine::Image& icon =
        UiFactory::CreateIcon(plate.gameObject(), "Icon", glyph, WithAlpha(theme.accent, 0.9f));
    icon.raycastTarget = false;
    // The inset comes from the width on both axes, which suits a square pad: at 196 it is 43.12 on
    // each side, leaving a glyph area of 109.76.
    UiFactory::Stretch(icon.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{size.x * 0.22f},
                       Vec2{-size.x * 0.22f});
    return plate.gameObject().AddComponent<ButtonExtended>();
}

// The component goes on the base, and ControlsDisplay takes the base's parent as the group to show
// or hide. The base must therefore stay a direct child of `group`; an extra level between them
// would leave the fire button out of the switching.
JoyStickMan& BuildJoystick(engine::GameObject& group) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& base = UiFactory::CreateImage(group, "JoystickBase", engine::ImageShape::Circle,
                                                 WithAlpha(theme.panel, 0.45f));
    base.shadowSize = 10.0f;
    UiFactory::Place(base.gameObject(), Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{56.0f, 104.0f},
                     Vec2{200.0f});
    engine::Image& ring = UiFactory::CreateImage(
        base.gameObject(), "Ring", engine::ImageShape::Ring, WithAlpha(theme.accent, 0.5f));
    ring.ringThickness = 3.0f;
    ring.raycastTarget = false;
    UiFactory::Stretch(ring.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{6.0f}, Vec2{-6.0f});
    engine::Image& knob = UiFactory::CreateImage(
        base.gameObject(), "Stick", engine::ImageShape::Circle, WithAlpha(theme.accent, 0.85f));
    knob.shadowSize = 8.0f;
    // The knob lets hits through to the base beneath it, as the ring and the shine do, so the
    // object with the joystick component is the one that is touched.
    knob.raycastTarget = false;
    // Centred, the 84-wide knob leaves 58 units to the edge of the 200-wide base on every side.
    UiFactory::Place(knob.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{84.0f});
    engine::Image& shine = UiFactory::CreateImage(
        knob.gameObject(), "Shine", engine::ImageShape::Circle, Color{1.0f, 1.0f, 1.0f, 0.28f});
    shine.raycastTarget = false;
    UiFactory::Stretch(shine.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{14.0f}, Vec2{-14.0f});
    return base.gameObject().AddComponent<JoyStickMan>();
}

ButtonExtended& FireButton(engine::GameObject& group) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate = UiFactory::CreateImage(group, "BtnFire", engine::ImageShape::Circle,
                                                  WithAlpha(theme.accentWarm, 0.55f));
    plate.shadowSize = 10.0f;
    UiFactory::Place(plate.gameObject(), Vec2{1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{-64.0f, 112.0f},
                     Vec2{156.0f});
    engine::Image& icon = UiFactory::CreateIcon(plate.gameObject(), "Icon", kTarget,
                                                Color{1.0f, 0.96f, 0.88f, 0.95f});
    icon.raycastTarget = false;
    UiFactory::Stretch(icon.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{34.0f}, Vec2{-34.0f});
    return plate.gameObject().AddComponent<ButtonExtended>();
}

engine::Button& AutopilotButton(engine::GameObject& parent) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate =
        UiFactory::CreateImage(parent, "BtnAutopilot", engine::ImageShape::RoundedRectangle,
                               WithAlpha(theme.panel, 0.72f));
    plate.cornerRadius = 30.0f;
    // The right edge lies 250 in from the parent's side, clear of the right pad (24 + 196 = 220)
    // and of the fire button (64 + 156 = 220), so it fits beside either scheme's controls.
    UiFactory::Place(plate.gameObject(), Vec2{1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{-250.0f, 20.0f},
                     Vec2{196.0f, 60.0f});
    // One group alpha fades the plate, caption, disc and icon together, without touching their
    // separate colours.
    plate.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.3f);
    engine::Text& caption = UiFactory::CreateText(plate.gameObject(), "Caption", "AUTOPILOT", 13.0f,
                                                  engine::TextAnchor::MiddleLeft);
    caption.color = theme.textDim;
    caption.bold = true;
    caption.wrap = false;
    // The 60 kept free on the right holds the disc: 46 wide and 8 from the edge makes 54, with 6
    // to spare.
    UiFactory::Stretch(caption.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{22.0f, 0.0f},
                       Vec2{-60.0f, 0.0f});
    engine::Image& disc = UiFactory::CreateImage(plate.gameObject(), "Disc",
                                                 engine::ImageShape::Circle, theme.accent);
    disc.raycastTarget = false;
    UiFactory::Place(disc.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-8.0f, 0.0f},
                     Vec2{46.0f});
    engine::Image& icon =
        UiFactory::CreateIcon(disc.gameObject(), "Icon", kPlane, theme.textOnAccent);
    icon.raycastTarget = false;
    UiFactory::Stretch(icon.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{10.0f}, Vec2{-10.0f});
    return plate.gameObject().AddComponent<engine::Button>();
}

}  // namespace

FleetControls BuildFleetControls(engine::GameObject& parent, ControlMan& controls) {
    engine::GameObject& root = UiFactory::CreateElement(parent, "FleetControls");
    UiFactory::Stretch(root);
    // Each handler that uses this reference holds its own copy and tests it before calling, so an
    // event that comes when the controls are gone does nothing.
    engine::Ref<ControlMan> c = &controls;

    engine::GameObject& pads = UiFactory::CreateElement(root, "Pads");
    UiFactory::Stretch(pads);
    ButtonExtended& left =
        TouchPad(pads, "PadLeft", kTurnLeft, Vec2{0.0f, 0.0f}, Vec2{24.0f, 100.0f}, Vec2{196.0f});
    ButtonExtended& right = TouchPad(pads, "PadRight", kTurnRight, Vec2{1.0f, 0.0f},
                                     Vec2{-24.0f, 100.0f}, Vec2{196.0f});
    // Both halves of the pair are needed: ControlMan holds the pad as pressed until the release
    // arrives, and the ring would go on turning without it.
    left.onDown.Subscribe([c] {
        if (c) c->LeftBtnDown();
    });
    left.onUp.Subscribe([c] {
        if (c) c->LeftBtnUp();
    });
    right.onDown.Subscribe([c] {
        if (c) c->RightBtnDown();
    });
    right.onUp.Subscribe([c] {
        if (c) c->RightBtnUp();
    });
    // Hidden from the start, so the pads do not appear before ControlsDisplay finds a running
    // level with their scheme.
    pads.SetActive(false);

    engine::GameObject& joystickGroup = UiFactory::CreateElement(root, "Joystick");
    UiFactory::Stretch(joystickGroup);
    JoyStickMan& joystick = BuildJoystick(joystickGroup);
    joystick.controlMan = c;
    ButtonExtended& fire = FireButton(joystickGroup);
    fire.onDown.Subscribe([c] {
        if (c) c->JoystickFireDown();
    });
    fire.onUp.Subscribe([c] {
        if (c) c->JoystickFireUp();
    });
    joystickGroup.SetActive(false);

    engine::Button& autopilot = AutopilotButton(root);
    // A single click is enough for a switch, so press and release are not used. UIMan is looked up
    // at the click and not captured, so it may be created after this button.
    autopilot.onClick.Subscribe([] {
        if (UIMan::instance) UIMan::instance->BtnSwitchAutoPilot();
    });

    TemporaryMessage& augmentText = BuildTemporaryMessage(root, "AugmentText", 22.0f);
    UiFactory::Place(augmentText.gameObject(), Vec2{0.5f, 0.5f}, Vec2{0.0f, -215.0f},
                     Vec2{560.0f, 46.0f});
    TemporaryMessage& otherText = BuildTemporaryMessage(root, "OtherTempText", 20.0f);
    UiFactory::Place(otherText.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.0f, 200.0f},
                     Vec2{600.0f, 44.0f});

    // The values are matched by position, and several neighbours share a type (root and pads, left
    // and right, the two texts), so a swapped pair would still compile and go to the wrong place.
    return {root, pads, left, right, joystick, fire, autopilot, augmentText, otherText};
}

}  // namespace game
