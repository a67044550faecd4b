/*
 * Makes the pieces the settings pages are put together from: captions, labelled rows with a
 * control, switches and notes. Each piece is created under its parent and then given its rectangle
 * by Put, which turns a top-left position into the engine's anchors and offsets. The labelled rows
 * share Row, and their controls are placed relative to that row and not to the page. Behaviour is
 * left to the caller, who gets the control back and subscribes to it, except for the slider's
 * percentage, which is kept up to date here.
 */
#include "game/scene/settings_rows.hpp"

#include <cmath>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"

namespace game::settings_rows {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Line;

// Both anchors sit on the parent's top-left corner, so the offsets alone give position and size,
// whatever the parent's size. Heights count downwards here but upwards in the offsets, hence the
// signs: left 24, top 92, 464 x 18 becomes (24, -110) to (488, -92).
void Put(engine::GameObject& o, float left, float top, float width, float height) {
    UiFactory::Stretch(o, Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f}, Vec2{left, -top - height},
                       Vec2{left + width, -top});
}

// The caption is 18 units high; with rows starting kCaptionStep, 24, below its top, 6 remain
// between them.
void Section(engine::GameObject& parent, const char* name, const char* text, float left,
             float top) {
    engine::Text& t =
        Line(parent, name, text, 12.0f, TextAnchor::MiddleLeft, engine::UiTheme::Default().accent);
    Put(t.gameObject(), left, top, kColumnWidth, 18.0f);
}

// Returns the row's own object, so a control added to it counts its position from the row's
// corner: left 140 there is 164 on a page's left column.
engine::GameObject& Row(engine::GameObject& column, const char* name, const char* label, float left,
                        float top) {
    engine::GameObject& row = UiFactory::CreateElement(column, name);
    Put(row, left, top, kColumnWidth, kRowHeight);
    engine::Text& text =
        Line(row, "Label", label, 17.0f, TextAnchor::MiddleLeft, engine::UiTheme::Default().text);
    text.bold = false;
    Put(text.gameObject(), 0.0f, 0.0f, kLabelWidth, kRowHeight);
    return row;
}

// The list has no options yet; the caller or the settings must supply them. It starts 10 units
// after the label and takes the remaining 324 of 464.
engine::Dropdown& ListRow(engine::GameObject& column, const char* name, const char* label,
                          float left, float top) {
    engine::GameObject& row = Row(column, name, label, left, top);
    engine::Dropdown& list = UiFactory::CreateDropdown(row, "List", {});
    Put(list.gameObject(), kLabelWidth + 10.0f, 0.0f, kColumnWidth - kLabelWidth - 10.0f,
        kRowHeight);
    return list;
}

// Splits the 464 units into a label of 130, a slider of 270, a gap of 8 and a value of 56. The
// slider begins at `min`.
engine::Slider& PercentSliderRow(engine::GameObject& column, const char* name, const char* label,
                                 float left, float top, float min, float max) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& row = Row(column, name, label, left, top);
    constexpr float kValueWidth = 56.0f;
    engine::Slider& slider = UiFactory::CreateSlider(row, "Slider", min, max, min);
    // 28 high and 6 down, which centres it in the row's 40.
    Put(slider.gameObject(), kLabelWidth, 6.0f, kColumnWidth - kLabelWidth - kValueWidth - 8.0f,
        28.0f);
    engine::Text& value = Line(row, "Value", "0%", 15.0f, TextAnchor::MiddleRight, theme.textDim);
    Put(value.gameObject(), kColumnWidth - kValueWidth, 0.0f, kValueWidth, kRowHeight);
    // The callback tests this reference, as the text may be gone while the slider still reports.
    const engine::Ref<engine::Text> shown = &value;
    slider.onValueChanged.Subscribe([shown](float v) {
        // Rounds to the nearest whole number: 0.996 shows 100%, where cutting off the fraction
        // would give 99%.
        if (shown) shown->text = std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%";
    });
    return slider;
}

// Builds the whole look of a switch on top of an ordinary button, so a press anywhere in the cell
// counts. It does not toggle anything by itself: the caller subscribes to the button and shows or
// hides the returned mark.
Switch SwitchRow(engine::GameObject& parent, const char* name, const char* label, float left,
                 float top, float width) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Button& b =
        UiFactory::CreateButton(parent, name, label, engine::ButtonStyle::Secondary);
    Put(b.gameObject(), left, top, width, kRowHeight);
    if (auto* plate = b.GetComponent<engine::Image>()) {
        plate->color = menu_look::WithAlpha(theme.surface, 0.9f);
        plate->shadowSize = 0.0f;
    }
    // The label is the button's own child, found by name. Without it the switch still works, with
    // no restyled text.
    if (engine::GameObject* text = b.gameObject().FindChild("Text"))
        if (auto* t = text->GetComponent<engine::Text>()) {
            t->alignment = TextAnchor::MiddleLeft;
            t->fontSize = 15.0f;
            menu_look::Fitted(*t, 11.0f);
            // The right inset of 68 keeps the label off the track, which takes 46 plus its margin
            // of 12 and so leaves a gap of 10.
            UiFactory::Stretch(*text, Vec2{0.0f}, Vec2{1.0f}, Vec2{14.0f, 0.0f},
                               Vec2{-68.0f, 0.0f});
        }
    constexpr Vec2 kTrack{46.0f, 24.0f};
    engine::Image& track = UiFactory::CreateImage(
        b.gameObject(), "Track", engine::ImageShape::RoundedRectangle, theme.surfaceRaised);
    // Half the height, 12, turns the rectangle into a pill.
    track.cornerRadius = kTrack.y / 2.0f;
    // The decorations let the pointer through, so the press lands on the button beneath; the same
    // holds for the knobs and the "On" half.
    track.raycastTarget = false;
    UiFactory::Place(track.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-12.0f, 0.0f},
                     kTrack);
    // `x` serves as both anchor and pivot: 0 puts the knob at the left end and 1 at the right,
    // each 3 units in from the edge. Its diameter is 24 - 6 = 18, which leaves the same 3 above
    // and below.
    const auto knob = [&](engine::GameObject& on, float x, engine::Color color) {
        engine::Image& k = UiFactory::CreateImage(on, "Knob", engine::ImageShape::Circle, color);
        k.raycastTarget = false;
        UiFactory::Place(k.gameObject(), Vec2{x, 0.5f}, Vec2{x, 0.5f},
                         Vec2{x < 0.5f ? 3.0f : -3.0f, 0.0f}, Vec2{kTrack.y - 6.0f});
    };
    // The "off" knob belongs to the track and stays active; the "On" half, stretched over the
    // track with a knob of its own, covers it when shown.
    knob(track.gameObject(), 0.0f, theme.textDim);
    engine::Image& on = UiFactory::CreateImage(track.gameObject(), "On",
                                               engine::ImageShape::RoundedRectangle, theme.accent);
    on.cornerRadius = kTrack.y / 2.0f;
    on.raycastTarget = false;
    UiFactory::Stretch(on.gameObject());
    knob(on.gameObject(), 1.0f, engine::Color{0.97f, 0.98f, 1.0f, 1.0f});
    // A new switch reads as off until its owner activates the mark.
    on.gameObject().SetActive(false);
    return {b, on.gameObject()};
}

// The button takes the same space as a list in ListRow, so the two line up in one column.
engine::Button& ButtonRow(engine::GameObject& column, const char* name, const char* label,
                          const char* caption, float left, float top) {
    engine::GameObject& row = Row(column, name, label, left, top);
    engine::Button& b =
        UiFactory::CreateButton(row, "Button", caption, engine::ButtonStyle::Secondary);
    Put(b.gameObject(), kLabelWidth + 10.0f, 0.0f, kColumnWidth - kLabelWidth - 10.0f, kRowHeight);
    if (engine::GameObject* text = b.gameObject().FindChild("Text"))
        if (auto* t = text->GetComponent<engine::Text>()) {
            t->fontSize = 15.0f;
            menu_look::Fitted(*t, 11.0f);
        }
    return b;
}

// Indents the text by label and gap, so it sits under a row's control: `left` is the column's
// edge, not the text's own. A note in the left column starts at 164 and is 324 wide.
engine::Text& NoteText(engine::GameObject& column, const char* name, const char* text, float left,
                       float top, int lines) {
    engine::Text& note = UiFactory::CreateText(column, name, text, 14.0f, TextAnchor::UpperLeft);
    note.color = engine::UiTheme::Default().textDim;
    // A note wraps at its size: fitting would first shrink a sentence onto one line.
    note.wrap = true;
    // 19 units a line and 2 to spare: two lines make 40, three make 59. The height is not measured
    // from the text, so `lines` must cover its wrapped length.
    Put(note.gameObject(), left + kLabelWidth + 10.0f, top, kColumnWidth - kLabelWidth - 10.0f,
        19.0f * static_cast<float>(lines) + 2.0f);
    return note;
}

}  // namespace game::settings_rows
