/*
 * Builds the page with the number notation and the frame cap in the left column and the save's
 * transfer in the right one. The two lists are bound to methods of the settings and handed to them
 * by reference, while the transfer button needs no settings and goes straight to the panel that
 * exports and imports.
 */
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/mega_int.hpp"
#include "game/scene/save_transfer_panel.hpp"
#include "game/scene/settings_pages.hpp"
#include "game/scene/settings_rows.hpp"
#include "game/shell/settings_man.hpp"

namespace game {

using namespace settings_rows;

namespace {

// The notation's list with an example below it. Both start empty, and the settings receive
// references through which to fill them.
void BuildNumbers(engine::GameObject& page, SettingsMan& settings) {
    engine::GameObject& numbers = engine::UiFactory::CreateElement(page, "Numbers");
    engine::UiFactory::Stretch(numbers);
    Section(numbers, "Caption", "NUMBERS", kLeftColumn, kSectionTop);
    engine::Dropdown& notation = ListRow(numbers, "Notation", "Notation", kLeftColumn, kRowsTop);
    BindList(notation, settings, &SettingsMan::NotationChange);
    settings.notationDropdown = &notation;
    // Runs from 164 to 204; the power section's top is reckoned from this height, so a third line
    // here would need that one moved too.
    settings.notationExample =
        &NoteText(numbers, "Example", "", kLeftColumn, kRowsTop + kRowHeight + 8.0f, 2);
}

// Under the notation's example, which ends about 50 units below its list.
void BuildPower(engine::GameObject& page, SettingsMan& settings) {
    // 116 + 40 + 50 + 18 = 224: the list's bottom at 156, the example's space, then a gap.
    constexpr float kTop = kRowsTop + kRowHeight + 50.0f + 18.0f;
    engine::GameObject& power = engine::UiFactory::CreateElement(page, "Power");
    engine::UiFactory::Stretch(power);
    Section(power, "Caption", "POWER", kLeftColumn, kTop);
    engine::Dropdown& cap =
        ListRow(power, "FrameCap", "Frame cap", kLeftColumn, kTop + kCaptionStep);
    // Its row starts at 248, and the note follows 8 units below it, at 296.
    BindList(cap, settings, &SettingsMan::FrameCapChange);
    settings.frameCapDropdown = &cap;
    NoteText(power, "Note",
             "Display keeps pace with your screen; 30 or 60 draw less often and save power.",
             kLeftColumn, kTop + kCaptionStep + kRowHeight + 8.0f, 2);
}

// Takes no settings, since nothing here reads or changes them.
void BuildSave(engine::GameObject& page) {
    engine::GameObject& save = engine::UiFactory::CreateElement(page, "Save");
    engine::UiFactory::Stretch(save);
    Section(save, "Caption", "YOUR SAVE", kRightColumn, kSectionTop);
    engine::Button& transfer =
        ButtonRow(save, "Transfer", "Transfer", "Export or import", kRightColumn, kRowsTop);
    // Captures nothing, so the callback does not depend on how long this page or the settings
    // live.
    transfer.onClick.Subscribe([] { OpenSaveTransferPanel(); });
    NoteText(save, "Note",
             "Keep a copy of your game as a file or text, or bring one back. An import is "
             "checked and asks before it replaces anything.",
             kRightColumn, kRowsTop + kRowHeight + 8.0f, 3);
}

}  // namespace

// The order sets the order of the page's children. The positions are fixed, so no section depends
// on another having been built first.
void BuildGamePage(engine::GameObject& page, SettingsMan& settings) {
    BuildNumbers(page, settings);
    BuildPower(page, settings);
    BuildSave(page);
}

}  // namespace game
