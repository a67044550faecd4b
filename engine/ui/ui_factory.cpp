/*
 * Assembles widgets from plain objects: each builder creates the root, adds child images and
 * texts, places them, and adds the behaviour component last, once the parts it is linked to exist.
 * Colours and common sizes come from the default theme. Place and Stretch do the positioning for
 * the composite widgets, and the more specific builders rest on CreateImage and CreateElement,
 * then override what those set.
 */
#include "engine/ui/ui_factory.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {

const UiTheme& T() { return UiTheme::Default(); }

// Adds the RectTransform when it is missing, so Place and Stretch also accept objects that
// CreateElement did not make.
RectTransform& RectOf(GameObject& object) {
    if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

struct StyleColors {
    Color background;
    Color label;
};

// There is no default case, so a compiler that checks switches can point out a style added later.
// Secondary, like a value outside the enum, ends at the return below the switch.
StyleColors ColorsFor(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary: return {T().accent, T().textOnAccent};
    case ButtonStyle::Danger: return {T().danger, T().textOnAccent};
    case ButtonStyle::Ghost: return {Color{1.0f, 1.0f, 1.0f, 0.06f}, T().text};
    case ButtonStyle::Secondary: break;
    }
    return {T().surfaceRaised, T().text};
}

}  // namespace

Canvas& UiFactory::CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

EventSystem& UiFactory::CreateEventSystem(Scene& scene) { return scene.CreateObject("EventSystem").AddComponent<EventSystem>(); }

GameObject& UiFactory::CreateElement(GameObject& parent, std::string name) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.AddComponent<RectTransform>();
    return child;
}

// The anchor doubles as the pivot, so the position is measured between matching points of parent
// and child. With anchor (1, 0.5) and position (-22, 0), the child's right edge sits 22 units
// inside the parent's.
RectTransform& UiFactory::Place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
    return Place(object, anchor, anchor, position, size);
}

RectTransform& UiFactory::Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    RectTransform& rt = RectOf(object);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

// Turns edge offsets into the size and position RectTransform keeps. Offsets 16 and -40 across
// give a size delta of -56 and a position of -12: in a parent 240 wide the child is 184 wide and
// runs from 16 to 200. The position is the midpoint of the offsets because the pivot is set to the
// centre, so a different pivot here would need another formula.
RectTransform& UiFactory::Stretch(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    RectTransform& rt = RectOf(object);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(Vec2{0.5f});
    rt.SetSizeDelta(offsetMax - offsetMin);
    rt.SetAnchoredPosition((offsetMin + offsetMax) * 0.5f);
    return rt;
}

Image& UiFactory::CreatePanel(GameObject& parent, std::string name) {
    Image& image = CreateImage(parent, std::move(name), ImageShape::RoundedRectangle, T().panel);
    // Replaces the radius CreateImage has just set, so panels are rounder than the controls on
    // them.
    image.cornerRadius = T().corner + 4.0f;
    image.shadowSize = 14.0f;
    image.shadowOffset = Vec2{0.0f, -6.0f};
    return image;
}

Image& UiFactory::CreateImage(GameObject& parent, std::string name, ImageShape shape, Color color) {
    Image& image = CreateElement(parent, std::move(name)).AddComponent<Image>();
    image.shape = shape;
    image.color = color;
    image.cornerRadius = T().corner;
    return image;
}

Image& UiFactory::CreateIcon(GameObject& parent, std::string name, char32_t icon, Color color) {
    Image& image = CreateImage(parent, std::move(name), ImageShape::Icon, color);
    image.icon = icon;
    // Icons sit on top of other widgets, so the pointer has to pass through to the button or box
    // beneath.
    image.raycastTarget = false;
    return image;
}

Text& UiFactory::CreateText(GameObject& parent, std::string name, std::string text, float size, TextAnchor alignment) {
    Text& t = CreateElement(parent, std::move(name)).AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.alignment = alignment;
    t.color = T().text;
    return t;
}

// The named object itself carries the background and the Button; the label is its child.
Button& UiFactory::CreateButton(GameObject& parent, std::string name, std::string label, ButtonStyle style) {
    const StyleColors c = ColorsFor(style);
    Image& bg = CreateImage(parent, std::move(name), ImageShape::RoundedRectangle, c.background);
    // A ghost background has an alpha of 0.06 and would hide little of a shadow beneath it.
    bg.shadowSize = style == ButtonStyle::Ghost ? 0.0f : 5.0f;
    RectOf(bg.gameObject()).SetSizeDelta(Vec2{180.0f, T().controlHeight});
    Text& text = CreateText(bg.gameObject(), "Text", std::move(label), T().bodySize, TextAnchor::MiddleCenter);
    // Must come after CreateText, which gives every text the theme's ordinary colour.
    text.color = c.label;
    text.bold = style == ButtonStyle::Primary || style == ButtonStyle::Danger;
    text.wrap = false;
    // Keeps 10 units free at the left and right: a button of the default width of 180 leaves 160
    // for its label.
    Stretch(text.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{10.0f, 0.0f}, Vec2{-10.0f, 0.0f});
    return bg.gameObject().AddComponent<Button>();
}

Button& UiFactory::CreateIconButton(GameObject& parent, std::string name, char32_t icon, ButtonStyle style) {
    const StyleColors c = ColorsFor(style);
    Image& bg = CreateImage(parent, std::move(name), ImageShape::Circle, c.background);
    bg.shadowSize = style == ButtonStyle::Ghost ? 0.0f : 5.0f;
    RectOf(bg.gameObject()).SetSizeDelta(Vec2{T().controlHeight});
    Image& glyph = CreateIcon(bg.gameObject(), "Icon", icon, c.label);
    // The 10 units on every side keep the square glyph area away from the round edge.
    Stretch(glyph.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{10.0f}, Vec2{-10.0f});
    return bg.gameObject().AddComponent<Button>();
}

Slider& UiFactory::CreateSlider(GameObject& parent, std::string name, float min, float max, float value) {
    GameObject& root = CreateElement(parent, std::move(name));
    RectOf(root).SetSizeDelta(Vec2{260.0f, 28.0f});
    // A transparent hit area over the whole height so the thin track is easy to grab.
    root.AddComponent<Image>().color = Color{0.0f};

    Image& track = CreateImage(root, "Background", ImageShape::RoundedRectangle, T().surfaceRaised);
    track.cornerRadius = 4.0f;
    track.raycastTarget = false;
    // Both anchors lie at half height, so the offsets alone set the thickness: from -4 to 4 makes
    // a strip 8 units high. The corner radius of 4 is half of that, which rounds the ends fully.
    Stretch(track.gameObject(), Vec2{0.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f, -4.0f}, Vec2{0.0f, 4.0f});

    GameObject& fillArea = CreateElement(root, "Fill Area");
    // Same strip as the track, so the fill covers it exactly in height.
    Stretch(fillArea, Vec2{0.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f, -4.0f}, Vec2{0.0f, 4.0f});
    Image& fill = CreateImage(fillArea, "Fill", ImageShape::RoundedRectangle, T().accent);
    fill.cornerRadius = 4.0f;
    fill.raycastTarget = false;

    GameObject& handleArea = CreateElement(root, "Handle Slide Area");
    // The inset of 11 is half the handle's width of 22. A handle centred on either end of this
    // area therefore stops flush with the slider's edge instead of sticking out.
    Stretch(handleArea, Vec2{0.0f}, Vec2{1.0f}, Vec2{11.0f, 0.0f}, Vec2{-11.0f, 0.0f});
    Image& handle = CreateImage(handleArea, "Handle", ImageShape::Circle, Color{0.97f, 0.98f, 1.0f, 1.0f});
    handle.shadowSize = 4.0f;
    handle.shadowOffset = Vec2{0.0f, -2.0f};
    // Track, fill and handle all let the pointer through, which leaves the root's transparent
    // image to catch it over the full height.
    handle.raycastTarget = false;
    RectTransform& hrt = RectOf(handle.gameObject());
    hrt.SetSizeDelta(Vec2{22.0f, 0.0f});

    Slider& slider = root.AddComponent<Slider>();
    slider.targetGraphic = &handle;
    slider.fillRect = &RectOf(fill.gameObject());
    slider.handleRect = &hrt;
    // With no extra size the fill is as large as the span between its anchors.
    RectOf(fill.gameObject()).SetSizeDelta(Vec2{0.0f});
    // The range goes in before the value, so the value is set against its final limits.
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetValueWithoutNotify(value);
    return slider;
}

Toggle& UiFactory::CreateToggle(GameObject& parent, std::string name, bool on) {
    GameObject& root = CreateElement(parent, std::move(name));
    RectOf(root).SetSizeDelta(Vec2{56.0f, 30.0f});
    Image& track = CreateImage(root, "Track", ImageShape::RoundedRectangle, T().surfaceRaised);
    // Half the root's height of 30, which gives the track round ends.
    track.cornerRadius = 15.0f;
    Stretch(track.gameObject());
    Image& knob = CreateImage(track.gameObject(), "Knob", ImageShape::Circle, Color{0.97f, 0.98f, 1.0f, 1.0f});
    knob.shadowSize = 3.0f;
    knob.shadowOffset = Vec2{0.0f, -1.5f};
    // The root has no graphic of its own and the knob lets the pointer through, so the track is
    // what catches it.
    knob.raycastTarget = false;
    // A knob of 24 in a track 30 high leaves 3 units above and below. The centre is only a
    // starting place.
    RectTransform& krt = Place(knob.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{24.0f});

    Toggle& toggle = root.AddComponent<Toggle>();
    toggle.onColor = T().accent;
    toggle.offColor = T().surfaceRaised;
    toggle.targetGraphic = &knob;
    toggle.track = &track;
    toggle.knob = &krt;
    toggle.SetIsOnWithoutNotify(on);
    toggle.Update();  // place the knob at once
    return toggle;
}

Dropdown& UiFactory::CreateDropdown(GameObject& parent, std::string name, std::vector<std::string> options) {
    Image& bg = CreateImage(parent, std::move(name), ImageShape::RoundedRectangle, T().surfaceRaised);
    bg.shadowSize = 5.0f;
    RectOf(bg.gameObject()).SetSizeDelta(Vec2{240.0f, T().controlHeight});
    Text& label = CreateText(bg.gameObject(), "Label", "", T().bodySize - 2.0f, TextAnchor::MiddleLeft);
    label.wrap = false;
    // The right inset of 40 keeps the text clear of the arrow, which takes up the stretch from 36
    // to 22 units before the right edge.
    Stretch(label.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{16.0f, 0.0f}, Vec2{-40.0f, 0.0f});
    Image& arrow = CreateIcon(bg.gameObject(), "Arrow", icons::kDown, T().textDim);
    Place(arrow.gameObject(), Vec2{1.0f, 0.5f}, Vec2{-22.0f, 0.0f}, Vec2{14.0f});

    Dropdown& dropdown = bg.gameObject().AddComponent<Dropdown>();
    dropdown.captionText = &label;
    dropdown.options = std::move(options);
    // The caption was created empty, so it is filled here, after both the label and the options
    // are in place.
    dropdown.RefreshShownValue();
    return dropdown;
}

}  // namespace engine
