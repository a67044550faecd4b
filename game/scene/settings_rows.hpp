#pragma once
// The settings panel's building blocks, shared by its pages: the panel's measures, section
// captions, labelled rows with a list, a percentage slider or an on/off switch. Every piece is
// placed by its top-left corner within its parent's top-left, in the panel's 1000 x 596 units.
namespace engine {
class Button;
class Dropdown;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game::settings_rows {

inline constexpr float kWidth = 1000.0f;
inline constexpr float kHeight = 596.0f;
inline constexpr float kPad = 24.0f;
inline constexpr float kColumnWidth = (kWidth - 3.0f * kPad) / 2.0f;
inline constexpr float kLeftColumn = kPad;
inline constexpr float kRightColumn = 2.0f * kPad + kColumnWidth;
inline constexpr float kLabelWidth = 130.0f;
inline constexpr float kRowHeight = 40.0f;
inline constexpr float kRowStep = 46.0f;
// Where a page's first section caption sits, and its first row under it.
inline constexpr float kSectionTop = 92.0f;
inline constexpr float kRowsTop = kSectionTop + 24.0f;
// A section caption's height with its gap to the first row.
inline constexpr float kCaptionStep = 24.0f;

// `o` placed by its top-left corner within its parent's top-left, `width` x `height`.
void Put(engine::GameObject& o, float left, float top, float width, float height);

// A small accent caption over a column's rows.
void Section(engine::GameObject& parent, const char* name, const char* text, float left, float top);

// A row of a column: a label on the left, the control in the rest (kLabelWidth onwards).
engine::GameObject& Row(engine::GameObject& column, const char* name, const char* label, float left,
                        float top);

// A row with a drop-down list ("<name>/List").
engine::Dropdown& ListRow(engine::GameObject& column, const char* name, const char* label,
                          float left, float top);

// A row with a slider from `min` to `max` ("<name>/Slider") and its value as a whole
// percentage ("<name>/Value", 1 showing as 100%).
engine::Slider& PercentSliderRow(engine::GameObject& column, const char* name, const char* label,
                                 float left, float top, float min = 0.0f, float max = 1.0f);

// A switch: a button the width of its cell with the label on the left and a small track on
// the right; the track's "On" half (the mark, "<name>/Track/On") shows while it is on.
struct Switch {
    engine::Button& button;
    engine::GameObject& mark;
};
Switch SwitchRow(engine::GameObject& parent, const char* name, const char* label, float left,
                 float top, float width);

// A plain secondary button the full width of a column's control area.
engine::Button& ButtonRow(engine::GameObject& column, const char* name, const char* label,
                          const char* caption, float left, float top);

// A dim explanatory text under a row, `lines` lines high.
engine::Text& NoteText(engine::GameObject& column, const char* name, const char* text, float left,
                       float top, int lines);

}  // namespace game::settings_rows
