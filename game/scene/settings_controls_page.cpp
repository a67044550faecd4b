// The Controls page: the scheme with its how-to text on the left, and on the right every key
// and pad button the game answers to, one row per action.
#include <array>

#include "engine/scene/game_object.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/settings_pages.hpp"
#include "game/scene/settings_rows.hpp"
#include "game/shell/settings_man.hpp"

namespace game {

using namespace settings_rows;

namespace {

// One row of the table: an action, its keyboard keys and its pad buttons, with "-" where the pad
// has none. The array's declared length has to match its rows, since a missing row would hold null
// pointers that are passed on as text.
struct Binding {
    const char* action;
    const char* keys;
    const char* pad;
};

// What the game answers to, in the order a player meets it.
constexpr std::array<Binding, 10> kBindings{{
    {"Turn the fleet", "A / D, Left / Right", "Left stick"},
    {"Fire", "Space, W, Up", "A"},
    {"Powerups 1 to 4", "1, 2, 3, 4", "LB, RB, X, Y"},
    {"Next level", "N", "-"},
    {"Hold at level end", "H", "-"},
    {"Pause, back", "Escape", "Start, B"},
    {"Move between buttons", "Arrows", "D-pad, stick"},
    {"Press a button", "Enter", "A"},
    {"Next settings page", "E, Tab", "RB"},
    {"Settings page before", "Q, Shift + Tab", "LB"},
}};
// Held while pressing a shop's buy button.
constexpr const char* kBuyModifiers =
    "Shift (pad LT): buy 5 levels\nCtrl (pad RT): buy 25 levels\nShift + Ctrl (LT + RT): buy as "
    "many as you can afford";

constexpr float kActionWidth = 180.0f;
constexpr float kKeysWidth = 176.0f;
// What the other two columns leave of the 464 units: 464 - 180 - 176 = 108. Widening either of
// them narrows this one.
constexpr float kPadWidth = kColumnWidth - kActionWidth - kKeysWidth;
constexpr float kLineStep = 31.0f;

// Places one text of the table. The box is 6 units narrower and 2 shorter than its cell, which
// keeps neighbouring texts apart, and long entries may wrap as well as being fitted down towards
// size 10.
void Cell(engine::GameObject& parent, const std::string& name, const char* text, float left,
          float top, float width, engine::Color color, bool bold) {
    engine::Text& t =
        menu_look::Line(parent, name, text, 14.0f, engine::TextAnchor::MiddleLeft, color);
    t.bold = bold;
    t.wrap = true;
    menu_look::Fitted(t, 10.0f);
    Put(t.gameObject(), left, top, width - 6.0f, kLineStep - 2.0f);
}

// Lays out the right column from the top down: a caption, the table with its heading line, then
// the shops' modifiers. The positions follow from the number of rows, so another binding pushes
// the shop section lower.
void BuildBindings(engine::GameObject& page) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    Section(page, "KeysCaption", "KEYS AND PAD", kRightColumn, kSectionTop);
    engine::GameObject& list = engine::UiFactory::CreateElement(page, "Keys");
    engine::UiFactory::Stretch(list);
    // The columns start at 512 for the action, 692 for the keys and 868 for the pad.
    const float keysLeft = kRightColumn + kActionWidth;
    const float padLeft = keysLeft + kKeysWidth;
    Cell(list, "HeadKeys", "Keyboard", keysLeft, kRowsTop, kKeysWidth, theme.accent, true);
    Cell(list, "HeadPad", "Pad", padLeft, kRowsTop, kPadWidth, theme.accent, true);
    for (std::size_t i = 0; i < kBindings.size(); ++i) {
        const Binding& b = kBindings[i];
        const float top = kRowsTop + kLineStep * static_cast<float>(i + 1);
        const std::string row = "Row" + std::to_string(i);
        Cell(list, row + "Action", b.action, kRightColumn, top, kActionWidth, theme.text, false);
        Cell(list, row + "Keys", b.keys, keysLeft, top, kKeysWidth, theme.text, true);
        Cell(list, row + "Pad", b.pad, padLeft, top, kPadWidth, theme.textDim, false);
    }
    // One line past the last binding plus a gap of 12: 116 + 31 * 11 + 12 = 469.
    const float shopTop = kRowsTop + kLineStep * static_cast<float>(kBindings.size() + 1) + 12.0f;
    Section(page, "ShopCaption", "IN THE SHOPS", kRightColumn, shopTop);
    engine::Text& buy = menu_look::Line(page, "BuyModifiers", kBuyModifiers, 14.0f,
                                        engine::TextAnchor::UpperLeft, theme.text);
    buy.bold = false;
    menu_look::Fitted(buy, 10.0f);
    // Three lines of 19 units and 4 to spare. The text runs from 493 to 554, inside the panel's
    // height of 596, which leaves room for one more table line of 31 and no second.
    Put(buy.gameObject(), kRightColumn, shopTop + kCaptionStep, kColumnWidth, 3.0f * 19.0f + 4.0f);
}

}  // namespace

// Fills the left column itself and leaves the right one to BuildBindings. The scheme's list and
// its text box start empty and are handed to the settings by reference.
void BuildControlsPage(engine::GameObject& page, SettingsMan& settings) {
    Section(page, "SchemeCaption", "SCHEME", kLeftColumn, kSectionTop);
    // Stored first, because the next line binds the list through this field.
    settings.schemeDropdown = &ListRow(page, "Scheme", "Scheme", kLeftColumn, kRowsTop);
    BindList(*settings.schemeDropdown, settings, &SettingsMan::SchemeChange);
    // Three lines high, from 164 to 223.
    settings.schemeTextBox =
        &NoteText(page, "SchemeText", "", kLeftColumn, kRowsTop + kRowHeight + 8.0f, 3);
    // Starts one line of 19 below the end of the scheme's three, at 240, so it stays clear of the
    // longest text that box is sized for.
    NoteText(page, "EveryScheme",
             "In every scheme the keys and a game pad turn and fire the fleet too, and the "
             "autopilot, once unlocked, flies it for you.",
             kLeftColumn, kRowsTop + kRowHeight + 8.0f + 4.0f * 19.0f, 4);
    BuildBindings(page);
}

}  // namespace game
